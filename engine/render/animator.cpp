/*
 * Moves an object's transform in two ways: floats push their value through bound callbacks as soon
 * as they are set, while a trigger starts a clip that Update samples frame by frame. A clip is
 * computed from the rest pose saved at its start, so its offsets don't accumulate. Finishing,
 * retriggering and disabling all go through Finish, which writes that rest pose back.
 */
#include "engine/render/animator.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/time.h"

namespace td {

void Animator::SetFloat(const std::string& name, float value) {
  floats[name] = value;
  if (auto it = bindings.find(name); it != bindings.end())
    for (auto& apply : it->second) apply(value);
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats.find(name);
  return it == floats.end() ? 0.0f : it->second;
}

// Binding does not apply a value already set; the callback first runs at the next SetFloat.
void Animator::BindFloat(const std::string& name, std::function<void(float)> apply) {
  bindings[name].push_back(std::move(apply));
}

void Animator::BindPoses(const std::string& name, Pose a, Pose b) {
  BindFloat(name, [this, a, b](float v) {
    Apply({glm::mix(a.localPosition, b.localPosition, v), glm::mix(a.localEulerAngles, b.localEulerAngles, v),
           glm::mix(a.localScale, b.localScale, v)});
  });
}

void Animator::SetTrigger(const std::string& name) {
  auto it = clips.find(name);
  if (it == clips.end()) {
    pendingTriggers.insert(name);
    return;
  }
  // Without this, the half-played pose would be saved as the rest pose and the object would stay
  // displaced.
  if (playing) Finish();  // a new trigger restarts from the true rest pose
  rest = CurrentPose();
  playing = &it->second;
  elapsed = 0;
}

void Animator::ResetTrigger(const std::string& name) { pendingTriggers.erase(name); }

// The playing clip is a pointer into this map; std::map keeps its elements in place, so adding
// other clips leaves it valid.
void Animator::AddTriggerClip(const std::string& trigger, Clip clip) { clips[trigger] = std::move(clip); }

Animator::Pose Animator::CurrentPose() const {
  const Transform& t = transform();
  return {t.localPosition, t.localEulerAngles(), t.localScale};
}

void Animator::Apply(const Pose& p) {
  Transform& t = transform();
  t.localPosition = p.localPosition;
  t.SetLocalEulerAngles(p.localEulerAngles);
  t.localScale = p.localScale;
}

void Animator::Finish() {
  Apply(rest);
  playing = nullptr;
}

void Animator::Update() {
  if (!playing) return;
  elapsed += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  // A clip of zero duration also ends here, before the division below.
  if (elapsed >= playing->duration) {
    Finish();
    return;
  }
  if (playing->sample) playing->sample(transform(), rest, elapsed / playing->duration);
}

void Animator::OnDisable() {
  if (playing) Finish();
}

Animator::Clip Animator::Pulse(float scale, float duration) {
  return {duration, [scale](Transform& t, const Pose& rest, float u) {
            // The half sine is 0 at both ends and 1 in the middle: with scale 0.85, u = 0.5 gives
            // 1 - 0.15 = 0.85 of the rest scale.
            t.localScale = rest.localScale * (1.0f - (1.0f - scale) * std::sin(glm::pi<float>() * u));
          }};
}

Animator::Clip Animator::Sway(glm::vec3 distance, float duration) {
  return {duration, [distance](Transform& t, const Pose& rest, float u) {
            t.localPosition = rest.localPosition + distance * std::sin(glm::two_pi<float>() * 2 * u) * (1.0f - u);
          }};
}

}  // namespace td
