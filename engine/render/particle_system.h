#pragma once
// A particle emitter (nitro flames, sparks, smoke). Particles leave along the object's forward (+z)
// axis in a cone, live for their lifetime, and grow, shrink and change colour over it. Simulated in
// Update with game time (they freeze while the game is paused), drawn as camera-facing soft puffs.
#include <cstdint>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/shader.h"

namespace td {

// A piecewise linear curve over a particle's life (0 = birth, 1 = death).
template <class V>
struct LifeCurve {
  std::vector<std::pair<float, V>> keys;  // (time, value), sorted by time
  V Evaluate(float t, V fallback) const;
};

class ParticleSystem : public Component {
 public:
  enum class Space { Local, World };

  // ---- Main ----
  bool playOnAwake = true;
  bool looping = true;
  float duration = 1;          // seconds of emission of one cycle when not looping
  float startLifetime = 1;     // seconds
  float startSpeed = 2;        // metres per second
  float startSize = 0.3f;      // metres
  float randomness = 0.2f;     // spread of lifetime, speed and size, as a fraction (0..1)
  glm::vec4 startColor{1.0f};  // sRGB, straight alpha
  float gravityModifier = 0;   // times 9.81 m/s² downwards
  float drag = 0;              // fraction of velocity lost per second
  Space simulationSpace = Space::World;
  int maxParticles = 400;

  // ---- Emission and shape ----
  float rateOverTime = 20;     // particles per second
  float coneAngle = 10;        // degrees around +z
  float radius = 0;            // emission disc radius, metres

  // ---- Over lifetime (multiplied with the start values) ----
  LifeCurve<float> sizeOverLifetime;
  LifeCurve<glm::vec4> colorOverLifetime;

  // ---- Look ----
  bool additive = true;        // added to what is behind (fire, sparks); off for smoke
  Texture texture;             // optional; a soft round puff when none
  float stretch = 0;           // > 0: particles stretch along their motion (sparks), seconds of travel

  void Play();
  // Stops emitting; living particles fade out as usual unless `clear`.
  void Stop(bool clear = false);
  void Clear();
  void Emit(int count);
  bool isPlaying() const { return playing; }
  int particleCount() const { return static_cast<int>(particles.size()); }
  void Simulate(float dt);

  struct Particle {
    glm::vec3 position;  // world, or local to the object (Space::Local)
    glm::vec3 velocity;
    float age;
    float lifetime;
    float size;
  };
  const std::vector<Particle>& Particles() const { return particles; }
  // Size and colour of a particle now.
  float SizeOf(const Particle& p) const;
  glm::vec4 ColorOf(const Particle& p) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Spawn(const glm::mat4& emitter);
  float Random01();
  std::vector<Particle> particles;
  bool playing = false;
  float emitDebt = 0;
  float cycleTime = 0;
  bool hasLastEmitter = false;
  glm::mat4 lastEmitter{1.0f};
  uint32_t rng = 0;
};

// How much of a blended puff of `radius` shows at `depth` in front of the camera: all of it from two
// radii away, fading to none as the camera reaches its edge (nearer, it would veil the whole view).
inline float ParticleNearFade(float depth, float radius) {
  if (radius <= 0) return 1;
  const float t = depth / radius - 1.0f;
  return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t);
}

// Every screen of blended puffs costs a screen of shading, and a camera inside a cloud sees dozens
// of screens. Given the share of the screen each puff covers this frame, the largest share a puff may
// keep so that the puffs kept cover at most `budget` screens between them: the biggest (the nearest)
// give way first, the cloud further off stays. No limit (infinity) when all fit or `budget` is 0.
float BlendedShareLimit(std::vector<float> shares, float budget);

// How much of a puff covering `share` of the screen shows under `limit`: all of it up to the limit,
// none from a quarter over it, so a puff the camera closes in on fades rather than vanishes.
inline float BlendedShareFade(float share, float limit) {
  if (share <= limit) return 1;
  const float t = 1.0f - (share - limit) / (0.25f * limit);
  return t <= 0 ? 0 : t * t * (3 - 2 * t);
}

}  // namespace td
