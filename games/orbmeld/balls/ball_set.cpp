/*
 * Finds the template for a ball type and draws random ones, with or without grey. The draw goes by
 * the enum's numbers, so the types from Red to Blue and then Grey must follow one another without
 * gaps.
 */
#include "games/orbmeld/balls/ball_set.h"

#include "engine/core/random.h"

namespace orbmeld {

using enum BallType_OM;

namespace {

BallType_OM RandomTypeUpTo(BallType_OM last) {
  // The + 1 is there so that last itself can be drawn.
  return static_cast<BallType_OM>(engine::Random().Int(static_cast<int>(Red), static_cast<int>(last) + 1));
}

}  // namespace

BallTemplate BallSet_OM::GetBall(BallType_OM type) const {
  switch (type) {
    case Red: return RedBall();
    case Purple: return PurpleBall();
    case Yellow: return YellowBall();
    case Green: return GreenBall();
    case Blue: return BlueBall();
    case Grey: return GreyBall();
    case None: break;
  }
  return {};
}

BallTemplate BallSet_OM::GetRandomBall() const { return GetBall(RandomTypeUpTo(Grey)); }

BallTemplate BallSet_OM::GetRandomBallWithoutGreyBall() const { return GetBall(RandomTypeUpTo(Blue)); }

}  // namespace orbmeld
