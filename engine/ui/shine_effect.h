#pragma once
// A bright diagonal band that sweeps across its node now and then (the highlight on a button the
// tutorial points at). Put it after the image it shines on; it draws only while playing.
#include "engine/ui/graphic.h"

namespace td {

class ShineEffect : public Graphic {
 public:
  ShineEffect();
  float sweepSeconds = 0.7f;     // one pass
  float pauseSeconds = 1.3f;     // between passes
  float bandWidth = 0.22f;       // of the node's width
  float angle = 20;              // degrees from vertical
  bool loop = true;              // false: one pass, then it stops by itself

  void Play();
  void Stop();
  bool playing() const { return isPlaying; }
  // 0..1 across the node during a pass, negative while pausing.
  float phase() const;

  // Every frame, on unscaled time.
  void Update() override;
  void Draw(DrawContext& ctx) override;

 private:
  bool isPlaying = false;
  float elapsed = 0;
};

}  // namespace td
