#pragma once

#include <vector>
#include "engine/render/mesh.h"

namespace SpiralHalo::layout {

inline constexpr int kShardCount = 10;
inline constexpr float kRingRadius = 0.5f;
inline constexpr float kHoopInnerRadius = 1.45f;
inline constexpr float kHoopOuterRadius = 1.85f;

// These are white, and take their colour from a shared material.
engine::Mesh RingMesh();
engine::Mesh ShardMesh();
const std::vector<engine::Mesh>& BeadMeshes();
engine::Mesh ThornsMesh(float width);
engine::Mesh HoopMesh();
engine::Mesh StepMesh(float width);

// One unit across, rising from its origin.
engine::Mesh PipeMesh(float length);
engine::Mesh TokenMesh();
engine::Mesh FinishMesh();
engine::Mesh StarMesh();
engine::Mesh FarPipeMesh();

// A point of a flat circle. Angles turn as yaw does.
engine::Vec3 Around(float degrees, float radius);

}  // namespace SpiralHalo::layout
