#pragma once
// The player's level and experience in the top bar. Listens to the progression: a new level writes
// the badge's number and punches it, gained experience fills the bar towards the next level over
// 0.3 s and punches the bar.
#include "engine/core/event.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace td {

class ProgressManager;

class ProfilePanel : public Component {
 public:
  static constexpr float kSeconds = 0.3f;

  ProgressManager* progressManager = nullptr;  // an asset: lives for the whole run
  Ref<Slider> expSlider;                       // 0 to 1
  Ref<Label> levelLabel;

  // Once, before the first frame: listens and shows the level and experience now.
  void Start() override;
  void OnDestroy() override;

  void ShowLevel(int level);
  void ShowExperience(int experience);

 private:
  Subscriptions listening;
};

}  // namespace td
