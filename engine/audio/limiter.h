#pragma once

#include <array>
#include <cstddef>

namespace engine::audio {

// Turns the mix down just before a peak and lets it recover slowly, at the cost of three milliseconds' delay.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  float Pass(float sample);

 private:
  static constexpr std::size_t kBlock = 64;

  void PlanNextBlock();

  std::array<float, 2 * kBlock> delayed_{};
  std::size_t next_ = 0;
  float gain_ = 1;
  float slope_ = 0;
};

}  // namespace engine::audio
