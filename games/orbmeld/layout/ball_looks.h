#pragma once

#include <array>

#include "engine/render/mesh.h"
#include "games/orbmeld/balls/ball_type.h"

namespace orbmeld::layout {

enum class BallLook { Marbles, Billiards, Beach, Gems, Fruit, Disco, Planets, Critters };

inline constexpr std::array kBallColors = {BallType_OM::Red, BallType_OM::Yellow, BallType_OM::Green, BallType_OM::Blue,
                                           BallType_OM::Purple};

engine::Color ColorOf(BallType_OM type);

// Of radius 1, with y as its axis. The grey ball is the same spiked mine in every look.
engine::Mesh BallMesh(BallLook look, BallType_OM type);

}  // namespace orbmeld::layout
