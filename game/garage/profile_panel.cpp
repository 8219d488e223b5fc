/*
 * Mirrors the progression in a badge and a bar: Start subscribes to both events and then calls the
 * same two methods by hand, so the first display takes the same path as later changes.
 */
#include "game/garage/profile_panel.h"

#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/progress_manager.h"

namespace td {

namespace {
// A short springy kick of the node's scale: 0.1 up, ten swings a second, back to where it was.
void Punch(RectTransform& rt) {
  // A kick cut off midway leaves the scale off 1; without the reset the next kick would start from
  // there and settle at the wrong size.
  Tweens::KillTweensOf(&rt);
  rt.localScale = glm::vec2(1.0f);
  Tweens::Punch([&rt] { return rt.localScale; }, [&rt](glm::vec2 s) { rt.localScale = s; }, glm::vec2(0.1f),
                ProfilePanel::kSeconds, 10, 1)
      .SetTarget(&rt)
      .SetUnscaled();
}
}  // namespace

void ProfilePanel::Start() {
  if (!progressManager) return;
  listening += progressManager->ExpGained.Subscribe([this](int exp) { ShowExperience(exp); });
  listening += progressManager->NewLevelAchieved.Subscribe([this](int level) { ShowLevel(level); });
  ShowLevel(progressManager->CurrentLevel());
  ShowExperience(progressManager->CurrentExp());
}

// The manager outlives the panel, and its callbacks hold `this`, so they must go with it.
void ProfilePanel::OnDestroy() { listening.Clear(); }

void ProfilePanel::ShowLevel(int level) {
  Label* label = levelLabel.get();
  if (!label) return;
  label->SetText(std::to_string(level));
  Punch(*label->GetComponent<RectTransform>());
}

void ProfilePanel::ShowExperience(int experience) {
  Slider* slider = expSlider.get();
  if (!slider || !progressManager) return;
  const int needed = progressManager->ExpForNextLevel();
  // 150 of 600 fills a quarter; when no more experience is needed the bar is full, which also
  // avoids dividing by zero.
  const float target = needed > 0 ? static_cast<float>(experience) / static_cast<float>(needed) : 1.0f;
  Tweens::KillTweensOf(slider);
  Tweens::To([slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); }, target, kSeconds)
      .SetTarget(slider)
      .SetUnscaled();
  // The kick's target is the RectTransform, not the slider, so Punch does not kill the fill just
  // started.
  Punch(*slider->GetComponent<RectTransform>());
}

}  // namespace td
