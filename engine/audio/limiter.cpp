#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::audio {

float Limiter::Pass(float sample) {
  if (next_ % kBlock == 0) PlanNextBlock();
  const float leaving = std::exchange(delayed_[next_], sample);
  next_ = (next_ + 1) % delayed_.size();
  gain_ += slope_;
  return leaving * gain_;
}

// Heads for a gain that suits both the block about to leave and the one behind it.
void Limiter::PlanNextBlock() {
  constexpr float kRecovery = 0.008f;
  float peak = kCeiling;
  for (const float sample : delayed_) peak = std::max(peak, std::abs(sample));
  slope_ = (std::min(kCeiling / peak, gain_ + (1 - gain_) * kRecovery) - gain_) / kBlock;
}

}  // namespace engine::audio
