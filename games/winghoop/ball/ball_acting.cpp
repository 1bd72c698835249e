/*
 * Poses the ball's figure each frame from its body and its player: wings and lean ease towards a
 * wanted angle, and the faces follow life and death.
 */
#include "games/winghoop/ball/ball_acting.h"

namespace winghoop {

using namespace engine;

namespace {

// In degrees. A wing points backwards, so a positive angle lowers it.
constexpr float kWingsUp = -32;
constexpr float kWingsDown = 58;
constexpr float kWingsLimp = 80;
constexpr float kMostLean = 24;
// At 2.6 degrees per unit of speed, the lean reaches its limit of 24 at about 9.2.
constexpr float kLeanPerSpeed = 2.6f;

constexpr float kFullBeatSpeed = 6;
constexpr float kHoverBeatsPerSecond = 2.4f;
constexpr float kWingResponse = 30;  // per second
constexpr float kLeanResponse = 12;

}  // namespace

void BallActing::OnFrame() {
  const float delta = time::Delta();
  age_ += delta;

  // At 60 frames per second the factor is 30 / 60, so each frame closes half of the gap.
  wingAngle_ = Lerp(wingAngle_, WantedWingAngle(), kWingResponse * delta);
  for (const auto& wing : wings) wing->SetLocalEuler({0, 0, wingAngle_});

  lean_ = Lerp(lean_, std::clamp(body->Velocity().y * kLeanPerSpeed, -kMostLean, kMostLean), kLeanResponse * delta);
  figure->SetLocalEuler({0, 0, lean_});

  // The live face doubles as the memory of the last frame: it is still on only in the first dead
  // frame, so died fires once per death. The line must stay above the one that hides the face.
  if (player->IsDead() && liveFace->IsSwitchedOn()) died();
  liveFace->SetActive(!player->IsDead());
  deadFace->SetActive(player->IsDead());
}

float BallActing::WantedWingAngle() const {
  if (player->IsDead()) return kWingsLimp;
  const bool hovering = body->Kind() == BodyKind::Kinematic;
  // PingPong goes up and back over a length of 2, so the doubled time gives 2.4 full beats a
  // second. In flight, a rising speed of 3 gives 0.5 and an angle of 13 degrees.
  const float beat = hovering ? PingPong(2 * age_ * kHoverBeatsPerSecond, 1) : body->Velocity().y / kFullBeatSpeed;
  return Lerp(kWingsUp, kWingsDown, beat);
}

}  // namespace winghoop
