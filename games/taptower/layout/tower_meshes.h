#pragma once

#include <vector>

#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh.h"

namespace TapTower::layout {

// A slice about the ring's centre. A ring's slices take equal turns of yaw, the first starting at +z.
struct SliceShape {
  engine::Mesh mesh;
  engine::Mesh buriedMesh;  // only what shows of it from under other rings
  engine::shape3d::Hull hull;
};

using RingShape = std::vector<SliceShape>;

// A drop, a flower, a toffee square, a star and a biscuit.
const std::vector<RingShape>& RingShapes();

// Two units tall, hanging from its origin.
engine::Mesh PoleMesh();
engine::Mesh PoleCapMesh();

// One full twist of the pole's stripes, hanging from its origin.
inline constexpr float kStripePitch = 3;
engine::Mesh StripeMesh();

// The cake at the foot of the tower: the sponge, which takes the tower's colour, and what decorates it.
engine::Mesh SpongeMesh();
engine::Mesh IcingMesh();

}  // namespace TapTower::layout
