#pragma once
// The "RateMe" popup: a star that breathes (fades out and back every second) over a request to rate
// the game, and a button that opens the game's page in the store.
#include "engine/ui/graphic.h"

namespace td {

class RateMePopup : public Component {
 public:
  // The store page; a fixed setting of the build, never built from input.
  static constexpr const char* kStoreLink = "market://details?id=com.velmora.tarmacdash";

  Ref<Graphic> starImage;

  // When created: the star's fade starts, linear, forever there and back.
  void Start() override;
  void RateUsButton();
};

}  // namespace td
