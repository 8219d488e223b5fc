/*
 * Adds a speed-dependent widening and short shakes to the rendered camera. Feedback events fill a
 * list of running shakes; LateUpdate drops the finished ones, blends the rest with the eased
 * widening and applies the sum only while the chase view is live and not blending. It has to run
 * after the camera brain, since it adds to the lens and position it finds there.
 */
#include "game/race/chase_feel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/camera_brain.h"
#include "game/race/car_controller.h"
#include "game/race/game_manager.h"

namespace td {

namespace {
// How much of a shake or a kick is left `t` seconds in: all of it at once, then easing away.
float Envelope(const CameraShake& s, float t) {
  // A shake without a duration stays at full strength until its player reports a stop; LateUpdate
  // never expires it. Otherwise the fade is squared: halfway through, 0.25 is left.
  if (s.duration <= 0) return 1;
  const float left = std::clamp(1 - t / s.duration, 0.0f, 1.0f);
  return left * left;
}
}  // namespace

void ChaseFeel::Awake() {
  FeedbackPlayer::ShakeStarted.Subscribe(
      SharedFromThis<ChaseFeel>(), [this](const FeedbackPlayer& from, const CameraShake& shake) {
        // One entry per player: a repeated start restarts its shake instead of stacking a second
        // one.
        std::erase_if(shakes, [&](const Shake& s) { return s.from == &from; });
        shakes.push_back({&from, shake, Time::time()});
      });
  FeedbackPlayer::ShakeStopped.Subscribe(SharedFromThis<ChaseFeel>(), [this](const FeedbackPlayer& from) {
    std::erase_if(shakes, [&](const Shake& s) { return s.from == &from; });
  });
}

void ChaseFeel::LateUpdate() {
  const float now = Time::time();
  std::erase_if(shakes, [&](const Shake& s) { return s.shake.duration > 0 && now - s.started >= s.shake.duration; });

  const GameManager* race = GameManager::Instance();
  const CarController* car = race ? race->playerController.get() : nullptr;
  const float speed = car ? car->currentSpeed : 0;
  // With the default settings, 150 mph gives 9 * 0.5 = 4.5 degrees.
  const float target = widening * std::clamp((speed - calmSpeed) / (fullSpeed - calmSpeed), 0.0f, 1.0f);
  const float dt = Time::deltaTime();
  // The exponential makes the easing independent of frame rate: after 0.35 s about 63% of the gap
  // is closed.
  if (dt > 0) speedWidening += (target - speedWidening) * (1 - std::exp(-dt / wideningEase));

  float kick = 0;
  glm::vec2 shake{0.0f};
  for (const Shake& s : shakes) {
    const float t = now - s.started, e = Envelope(s.shake, t);
    // Kicks take the strongest while shake offsets add up, so overlapping feedbacks cannot pile up
    // the zoom.
    kick = std::max(kick, s.shake.fieldOfViewKick * e);
    // Two unrelated wobbles across and up, so the shake never reads as a swing.
    const float phase = 6.2831853f * s.shake.frequency * t;
    shake += s.shake.amplitude * e * glm::vec2(std::sin(phase), 0.6f * std::sin(phase * 1.37f + 1.1f));
  }

  const CameraBrain* brain = GetComponent<CameraBrain>();
  Camera* camera = GetComponent<Camera>();
  const bool chasing = brain && camera && chase && brain->activeVirtualCamera() == chase.get() && !brain->isBlending();
  extraNow = chasing ? speedWidening + kick : 0;
  offsetNow = chasing ? transform().right() * shake.x + transform().up() * shake.y : glm::vec3(0.0f);
  if (!chasing) return;
  camera->fieldOfView += extraNow;
  transform().SetPosition(transform().position() + offsetNow);
}

}  // namespace td
