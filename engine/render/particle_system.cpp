/*
 * Keeps a pool of particles per emitter and ages, moves, kills and adds to it. Update passes the
 * frame's game time to Simulate, which moves the living first, drops the dead, then pays out
 * births from a fractional debt through Spawn; Emit calls Spawn directly for bursts. While
 * enabled, each system is on a live list, and SizeOf and ColorOf turn a particle's age into its
 * current look. BlendedShareLimit stands apart and works only on the numbers it is given.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>

#include "engine/core/time.h"
#include "engine/render/interpolated_transform.h"
#include "engine/render/live_list.h"

namespace td {

// Keys must be sorted, as the first segment whose end reaches t is used; outside the keys the end
// values hold. With keys (0, 1) and (0.5, 3), t = 0.25 gives f = 0.5 and the value 2. Two keys at
// one time make a jump.
template <class V>
V LifeCurve<V>::Evaluate(float t, V fallback) const {
  if (keys.empty()) return fallback;
  if (t <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].first) {
      const float span = keys[i].first - keys[i - 1].first;
      const float f = span > 0 ? (t - keys[i - 1].first) / span : 1.0f;
      return keys[i - 1].second + (keys[i].second - keys[i - 1].second) * f;
    }
  return keys.back().second;
}
// The template's body lives in this source file, so each value type used elsewhere needs an
// instantiation here or it will not link.
template struct LifeCurve<float>;
template struct LifeCurve<glm::vec4>;

void ParticleSystem::Awake() {
  // Each emitter gets its own random stream so visual effects never disturb the game's seeded one.
  static uint32_t nextSeed = 0x9E3779B9u;
  nextSeed = nextSeed * 1664525u + 1013904223u;
  // The xorshift in Random01 would stay at zero forever from a zero state; setting the low bit
  // rules that out.
  rng = nextSeed | 1u;
  if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() { LiveList<ParticleSystem>::Add(this); }
void ParticleSystem::OnDisable() { LiveList<ParticleSystem>::Remove(this); }

float ParticleSystem::Random01() {
  rng ^= rng << 13;
  rng ^= rng >> 17;
  rng ^= rng << 5;
  // The top 24 bits fit a float exactly, so the result lies in 0..1 and never rounds up to 1.
  return (rng >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Play() {
  // Calling Play while already playing changes nothing; a restart forgets the last emitter
  // position, or the first births would be strung out from where the object stood before.
  if (!playing) {
    cycleTime = 0;
    emitDebt = 0;
    hasLastEmitter = false;
  }
  playing = true;
}

void ParticleSystem::Stop(bool clear) {
  playing = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { particles.clear(); }

// Works whether or not the system is playing and leaves the emission debt alone; the whole burst
// is born at the object's present place.
void ParticleSystem::Emit(int count) {
  const glm::mat4 emitter = gameObject() ? RenderMatrixOf(*gameObject()) : glm::mat4(1.0f);
  for (int i = 0; i < count; ++i) Spawn(emitter);
}

void ParticleSystem::Spawn(const glm::mat4& emitter) {
  // When the pool is full the birth is dropped silently; Simulate compares sizes to notice.
  if (static_cast<int>(particles.size()) >= maxParticles) return;
  // A randomness of 0.2 gives factors from 0.8 up to 1.2, drawn anew for each property.
  auto jitter = [this] { return 1.0f + randomness * (Random01() * 2.0f - 1.0f); };
  // A direction inside the cone, uniform over the cap's area.
  const float cosMax = std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f)));
  // Equal steps in z cut equal areas from a sphere, so an even z between cosMax and 1 is even over
  // the cap. The angle is measured from the axis: 0 gives exactly +z, 90 a half sphere.
  const float z = 1.0f - Random01() * (1.0f - cosMax);
  const float phi = Random01() * glm::two_pi<float>();
  const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
  glm::vec3 dir(s * std::cos(phi), s * std::sin(phi), z);
  glm::vec3 pos(0.0f);
  if (radius > 0) {
    // The square root keeps the disc evenly filled; without it births would crowd the centre.
    // Reusing phi makes particles lean outwards from their side of the disc.
    const float r = radius * std::sqrt(Random01());
    pos = glm::vec3(r * std::cos(phi), r * std::sin(phi), 0);
  }
  // The lifetime floor keeps age / lifetime finite in SizeOf and ColorOf.
  Particle p{pos, dir * startSpeed * jitter(), 0, std::max(0.01f, startLifetime * jitter()), startSize * jitter()};
  if (simulationSpace == Space::World) {
    p.position = glm::vec3(emitter * glm::vec4(p.position, 1.0f));
    // The 3x3 part turns and scales the velocity but leaves out the emitter's position.
    p.velocity = glm::mat3(emitter) * p.velocity;
  }
  particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  const glm::vec3 gravity(0, -9.81f * gravityModifier, 0);
  // Clamped so that a long step with strong drag stops a particle instead of throwing it
  // backwards.
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  for (Particle& p : particles) {
    p.age += dt;
    p.velocity = p.velocity * keep + gravity * dt;
    p.position += p.velocity * dt;
  }
  // Removing the dead before the births frees their room under maxParticles in the same step.
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

  if (!playing) return;
  const glm::mat4 emitter = gameObject() ? RenderMatrixOf(*gameObject()) : glm::mat4(1.0f);
  float emitTime = dt;
  if (!looping) {
    // A one-shot emits only for what is left of its duration: with 0.01 s left, a 0.05 s step
    // emits for 0.01 s.
    emitTime = std::min(dt, std::max(0.0f, duration - cycleTime));
    cycleTime += dt;
  }
  emitDebt += rateOverTime * emitTime;
  // Whole particles are born now and the fraction carries over: 20 a second at 60 frames a second
  // adds a third per frame, so about every third frame has a birth.
  const int count = static_cast<int>(emitDebt);
  emitDebt -= count;
  for (int i = 0; i < count; ++i) {
    // Spread births over the frame along the emitter's path, so a moving emitter leaves an even
    // stream instead of clumps, and age them as if born at that moment.
    const float f = (i + 1.0f) / (count + 1.0f);
    glm::mat4 at = emitter;
    // Only the translation column is blended; rotation and scale are the current ones.
    if (hasLastEmitter && simulationSpace == Space::World) at[3] = glm::mix(lastEmitter[3], emitter[3], f);
    const size_t before = particles.size();
    Spawn(at);
    // If Spawn dropped the birth, back() would be an older particle and would be moved a second
    // time.
    if (particles.size() > before) {
      Particle& p = particles.back();
      const float age = (1.0f - f) * dt;
      p.age = age;
      p.position += p.velocity * age;
    }
  }
  lastEmitter = emitter;
  hasLastEmitter = true;
  // A one-shot counts as playing until its last particle has died, not just until emission ends.
  if (!looping && cycleTime >= duration && particles.empty()) playing = false;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.size * sizeOverLifetime.Evaluate(p.age / p.lifetime, 1.0f);
}

glm::vec4 ParticleSystem::ColorOf(const Particle& p) const {
  return startColor * colorOverLifetime.Evaluate(p.age / p.lifetime, glm::vec4(1.0f));
}

// Sorts its own copy and keeps shares from the smallest up. Shares 0.5, 0.5, 0.2, 0.1 with budget
// 1 keep 0.1, 0.2 and one 0.5; the other 0.5 does not fit, so both go and the limit is 0.2.
float BlendedShareLimit(std::vector<float> shares, float budget) {
  constexpr float kNone = std::numeric_limits<float>::infinity();
  float total = 0;
  for (float s : shares) total += s;
  if (budget <= 0 || total <= budget) return kNone;
  std::sort(shares.begin(), shares.end());
  float kept = 0;
  size_t i = 0;
  while (i < shares.size() && kept + shares[i] <= budget) kept += shares[i++];
  // Puffs as big as the first that does not fit go with it, or equal shares would all stay.
  while (i > 0 && shares[i - 1] >= shares[i]) --i;
  // Zero means not even the smallest group fits, as with two shares of 0.6 and a budget of 1.
  return i > 0 ? shares[i - 1] : 0.0f;
}

}  // namespace td
