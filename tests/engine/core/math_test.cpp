/*
 * Pins down the conventions and edge cases of the engine's maths: the directions of turns,
 * rounding, inputs with no natural answer, colour conversion, random draws and eased curves. The
 * tests are independent and need no engine.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/core/curve.h"
#include "engine/core/random.h"

namespace engine {
namespace {

TEST(Math, EulerAnglesFollowTheConventionAndReadBackTidy) {
  EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
  EXPECT_LT(glm::distance(FromEuler({0, 0, 90}) * kRight, kUp), 1e-5f);
  // Angles read back from 0 up to 360, so -90 becomes 270. With x at 90 or -90 the other two turn
  // about the same line, so z is folded into y: {90, 0, 90} reads as {90, 270, 0}.
  const std::pair<Vec3, Vec3> cases[] = {
      {{0, 0, -90}, {0, 0, 270}},   {{0, 0, 360}, {0, 0, 0}},    {{30, 200, 45}, {30, 200, 45}},
      {{90, 180, 0}, {90, 180, 0}}, {{90, 0, 90}, {90, 270, 0}}, {{-90, 90, 0}, {270, 90, 0}},
  };
  for (const auto& [given, read] : cases) EXPECT_EQ(ToEuler(FromEuler(given)), read) << given.x << " " << given.y;
}

TEST(Math, RoundingIsHalfToEvenAndSaturates) {
  const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-1.5f, -2}, {1e20f, INT_MAX}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, DegenerateInputsGiveNumbers) {
  // Lengths are blended along with directions: halfway between 1 and 3 is 2.
  EXPECT_EQ(Slerp(kUp, kUp * 3.f, 0.5f), kUp * 2.f);
  // Opposite directions leave the way round open, so only the length is checked.
  EXPECT_NEAR(glm::length(Slerp(kUp, -kUp, 0.5f)), 1, 1e-5f);
  EXPECT_LT(glm::distance(Facing(-kUp) * kForward, -kUp), 1e-5f);

  float velocity = 0;
  // A frame of no time must neither move the value nor divide by zero.
  float value = SmoothDamp(0, 1, velocity, 0.2f, 0);
  EXPECT_EQ(value, 0);
  for (int frame = 0; frame < 100; ++frame) {
    value = SmoothDamp(value, 1, velocity, 0.2f, 0.02f);
    ASSERT_LE(value, 1);
  }
  EXPECT_NEAR(value, 1, 1e-4f);
}

TEST(Color, SurvivesATripThroughHsv) {
  // The last colour is a grey, which has no hue of its own and must still come back exactly.
  for (const std::uint32_t hex : {0xFF0000, 0x3DDC97, 0x4DB5FF, 0xC2337F, 0x808080}) {
    const auto [hue, saturation, value] = Color::Hex(hex).ToHsv();
    EXPECT_EQ(Color::FromHsv(hue, saturation, value).ToHex(), hex);
  }
}

TEST(Dice, IntegerDrawsExcludeTheMaximumEvenFromNeighbouringSeeds) {
  std::set<int> drawn;
  // One draw from each of forty adjacent seeds: dice that started alike would miss some of the
  // four values.
  for (int seed = 0; seed < 40; ++seed) drawn.insert(Dice(seed).Int(-1, 3));
  EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
  EXPECT_EQ(Dice().Int(5, 5), 5);
}

TEST(Curve, IsEasedBetweenKeysAndLevelBeyondThem) {
  const Curve curve{{1, 10}, {3, 20}, {4, 0, Ease::InQuad}};
  EXPECT_EQ(curve.At(0), 10);
  EXPECT_EQ(curve.At(2), 15);
  // A key's ease shapes the stretch that leads to it: halfway from 20 to 0, InQuad has covered a
  // quarter, which gives 15.
  EXPECT_EQ(curve.At(3.5f), 15);
  EXPECT_EQ(curve.At(9), 0);
}

}  // namespace
}  // namespace engine
