#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace TapTower::layout {

struct Skin {
  std::string name;    // its picture is "taptower/skins/<name>"
  engine::Mesh whole;  // of radius 1, looking along -z
  engine::Color shell;
  engine::Color filling;  // seen once it is shattered
};

// In the order in which they unlock.
const std::vector<Skin>& Skins();

// A piece of a shattered ball, with its point at the ball's centre and its shell up.
engine::Mesh ShardMesh(const Skin& skin);

}  // namespace TapTower::layout
