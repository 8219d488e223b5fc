#pragma once
// The character of one car's engine note. A car asset carries one (its engine-sound template); the
// defaults are a healthy four-cylinder.
namespace td {

struct EngineSoundSettings {
  // Firings per two turns of the crank: the note is RPM / 60 x cylinders / 2. The count also shapes
  // the firing: few cylinders bark in separate bangs, many blend into a smooth tone, and an eight
  // fires unevenly (the burble of a cross-plane V8).
  int cylinders = 4;
  // Scales the firing note: above 1 a small, eager engine, below 1 a big lazy one.
  float pitch = 1.0f;
  // 0..1: how much each firing differs from the last in strength and timing.
  float roughness = 0.25f;
  // 0..1: how uneven the cylinders are among themselves, heard as a rumble under the note.
  float growl = 0.3f;
  // Hz: the main resonance of the exhaust; overtones sit near 2.8x and 6.5x of it.
  float exhaustResonance = 150.0f;
  // 0..1: the breath of the intake and the hiss of combustion, louder with load and RPM.
  float intakeNoise = 0.35f;
  // Overall level before the master volume.
  float gain = 1.0f;
  // 0..1: how much boost a turbocharger makes (0: none). Set from the car's turbo upgrade: its
  // whistle rises with the boost and it blows off at each shift.
  float turbo = 0.0f;
};

}  // namespace td
