#pragma once
// What the game needs of an animator: float parameters that drive a look (for example "Time" from 0,
// deselected, to 1, selected) and named triggers ("Tap", "HorizontalMove") that play a short motion.
// A float drives whatever is bound to it (a callback, or two poses of this object blended); a
// trigger plays its clip once, from the object's pose at the moment of the trigger, and puts the
// object back at the end. A trigger with no clip stays set until reset, as triggers do.
#include <functional>
#include <map>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"

namespace td {

class Animator : public Component {
 public:
  struct Pose {
    glm::vec3 localPosition{0.0f};
    glm::vec3 localEulerAngles{0.0f};
    glm::vec3 localScale{1.0f};
  };
  struct Clip {
    float duration = 0.3f;  // seconds
    // Applies the motion at t (0..1 of the duration) relative to the rest pose.
    std::function<void(Transform&, const Pose& rest, float t)> sample;
  };

  bool unscaledTime = false;  // clips keep playing while the game is paused

  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void BindFloat(const std::string& name, std::function<void(float)> apply);
  // The object's local pose moves from `a` (value 0) to `b` (value 1) with the parameter.
  void BindPoses(const std::string& name, Pose a, Pose b);

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const { return pendingTriggers.contains(name); }
  void AddTriggerClip(const std::string& trigger, Clip clip);
  bool isPlaying() const { return playing != nullptr; }

  // A press: the scale dips to `scale` and springs back.
  static Clip Pulse(float scale = 0.85f, float duration = 0.3f);
  // A sideways swipe: out by `distance` and back, twice, easing out.
  static Clip Sway(glm::vec3 distance, float duration = 0.9f);

  void Update() override;
  void OnDisable() override;

 private:
  Pose CurrentPose() const;
  void Apply(const Pose& p);
  void Finish();
  std::map<std::string, float> floats;
  std::map<std::string, std::vector<std::function<void(float)>>> bindings;
  std::map<std::string, Clip> clips;
  std::set<std::string> pendingTriggers;
  const Clip* playing = nullptr;
  Pose rest;
  float elapsed = 0;
};

}  // namespace td
