#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace engine {

// A generator that gives the same draws on every machine. Neighbouring seeds give unrelated draws.
class Dice {
 public:
  explicit Dice(std::uint64_t seed = 0) : state_(Scramble(seed)) {}

  // The maximum is excluded; equal bounds give that value.
  int Int(int min, int max);
  // Both ends are included.
  float Float(float min = 0, float max = 1);
  bool Chance(float probability) { return probability >= 1 || Float() < probability; }
  Vec2 InCircle();
  Vec3 InSphere();

  // The list must not be empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    return list[Int(0, static_cast<int>(std::size(list)))];
  }

  template <class List>
  void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Int(0, i + 1)]);
  }

 private:
  static std::uint64_t Scramble(std::uint64_t bits);
  std::uint32_t Next();

  std::uint64_t state_;
};

// The games' shared generator, seeded when the engine starts. Mere decoration rolls its own Dice.
Dice& Random();

}  // namespace engine
