/*
 * Puts solid physics under load, with a pile of 100 balls and with a turning tower of 2400
 * kinematic slices. RunTimed drives both for 400 steps and prints how long the frames took, while
 * the tests judge where things end up. The pile is built twice in engines of its own and has to
 * finish in exactly the same places.
 */
#include <ctime>
#include <set>

#include "tests/engine/physics/bench.h"

namespace engine {
namespace {

constexpr int kTimedSteps = 400;

// Reports the processor time of a frame. It is not judged here, where the build and the machine's load are unknown.
void RunTimed(Engine& engine, const std::function<void()>& beforeEach) {
  std::vector<std::clock_t> times;
  for (int i = 0; i < kTimedSteps; ++i) {
    // The clock starts before the callback, so the turning and casting done there count towards
    // the frame.
    const std::clock_t start = std::clock();
    beforeEach();
    engine.RunFrame(time::kStep);
    times.push_back(std::clock() - start);
  }
  std::ranges::sort(times);
  // In the sorted list of 400 times these are the entries 200 and 396.
  fmt::print("median {} us, p99 {} us\n", times[kTimedSteps / 2], times[kTimedSteps * 99 / 100]);
}

std::vector<Vec3> SettlePile() {
  Engine engine;
  // The boxes are 20 wide, so their faces form a bin from x = -3 to 3 with its floor at y = 0.
  for (const Vec3 place : {Vec3(-13, 5, 0), Vec3(13, 5, 0), Vec3(0, -10, 0)}) {
    NewObject("wall", place).Add<Collider3D>(shape3d::Box{Vec3(20)});
  }
  std::vector<Object*> balls;
  for (int i = 0; i < 100; ++i) {
    // Nine balls make a row. As nine is odd, a ball and the one above it differ in i % 2, which
    // sets them 0.03 apart and keeps columns from balancing upright.
    Object& ball =
        NewObject("ball", {static_cast<float>(i % 9) * 0.62f - 2.6f + static_cast<float>(i % 2) * 0.03f, 1 + i / 9, 0});
    ball.Add<Collider3D>(shape3d::Sphere{0.3f}).bounciness = 0.2f;
    Body3D& body = ball.Add<Body3D>();
    body.positionLocks.z = true;
    body.angularDrag = 1;
    balls.push_back(&ball);
  }
  RunTimed(engine, [] {});

  std::vector<Vec3> places;
  for (const Object* ball : balls) {
    places.push_back(ball->Position());
    EXPECT_LT(glm::length(ball->Get<Body3D>()->Velocity()), 0.1f);
    // A resting ball has its centre at 0.3, so this allows it to sink in by less than 0.02.
    EXPECT_GT(places.back().y, 0.28f);
    EXPECT_EQ(places.back().z, 0);
  }
  return places;
}

TEST(Crowds, APileSettlesTheSameWayEveryTime) { EXPECT_EQ(SettlePile(), SettlePile()); }

TEST(Crowds, ABallBouncesStraightOnATurningTowerOfSlices) {
  Engine engine;
  Object& tower = NewObject("tower");
  shape3d::Hull wedge;
  // The slice is a triangle of 30 degrees, 0.4 thick, so twelve of them close a ring, and rings
  // 0.5 apart leave gaps of 0.1.
  for (const float y : {0.f, -0.4f}) {
    wedge.points.insert(wedge.points.end(), {{0, y, 0}, {2, y, 0}, {FromEuler({0, 30, 0}) * Vec3(2, y, 0)}});
  }
  for (int level = 0; level < 200; ++level) {
    Object& ring = tower.NewChild("ring", {0, -0.5f * static_cast<float>(level), 0});
    for (int i = 0; i < 12; ++i) {
      Object& slice = ring.NewChild("slice");
      slice.SetLocalEuler({0, 30 * i, 0});
      slice.Add<Collider3D>(wedge);
      slice.Add<Body3D>(BodyKind::Kinematic);
    }
  }
  NewObject("finish", {0, -101, 0}).Add<Collider3D>(shape3d::Box{}).isTrigger = true;
  Object& ball = NewObject("ball", {1.4f, 1, 0});
  ball.Add<Collider3D>(shape3d::Sphere{0.25f});
  Body3D& body = ball.Add<Body3D>();
  body.gravityScale = 3;
  Witness& witness = ball.Add<Witness>();
  std::set<std::int64_t> bounces;  // by frame: a landing on a seam touches two slices
  witness.onBegin = [&](Collider&) {
    body.SetVelocity({0, 8, 0});
    bounces.insert(time::FrameCount());
  };

  RunTimed(engine, [&] {
    // Two degrees a frame make 800 over the run, so seams pass below the ball many times.
    tower.Turn({0, 2, 0});
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(physics3d::CastSphere({ball.Position(), -kUp}, 0.1f));
  });
  // Gravity is 3 * 9.81 = 29.4, so a bounce at 8 lasts 16 / 29.4 = 0.54 s. The 8 seconds of the
  // run hold about 15 of them.
  EXPECT_NEAR(bounces.size(), 15, 1);
  EXPECT_LT(glm::distance(ball.Position() * Vec3(1, 0, 1), Vec3(1.4f, 0, 0)), 0.02f);
}

}  // namespace
}  // namespace engine
