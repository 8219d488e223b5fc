#pragma once
// The win/lose banner over the finish. The race flow calls SetWinner once the result is known.
#include "engine/ui/image.h"

namespace td {

class ResultView : public Component {
 public:
  Ref<Image> resultImage;
  Sprite winSprite;
  Sprite loseSprite;

  void SetWinner(bool isLocalPlayerWinner);
};

}  // namespace td
