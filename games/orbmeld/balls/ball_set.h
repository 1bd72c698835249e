/*
 * Holds one ball template per colour as plain values, so a copy of the set is a complete look of
 * its own. The named getters return references into the set, which last only as long as it does.
 */
#pragma once

#include "games/orbmeld/balls/ball.h"

namespace orbmeld {

// The six balls of one look.
struct BallSet_OM {
  BallTemplate redBall, purpleBall, yellowBall, greenBall, blueBall, greyBall;

  const BallTemplate& RedBall() const { return redBall; }
  const BallTemplate& PurpleBall() const { return purpleBall; }
  const BallTemplate& YellowBall() const { return yellowBall; }
  const BallTemplate& GreenBall() const { return greenBall; }
  const BallTemplate& BlueBall() const { return blueBall; }
  const BallTemplate& GreyBall() const { return greyBall; }

  // Empty for None.
  BallTemplate GetBall(BallType_OM type) const;
  BallTemplate GetRandomBall() const;
  BallTemplate GetRandomBallWithoutGreyBall() const;
};

}  // namespace orbmeld
