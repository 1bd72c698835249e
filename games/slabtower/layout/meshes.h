#pragma once

#include "engine/render/mesh.h"

// Each is built once and shared, so that all its models are drawn together. They are pale, and take a model's colour.
namespace SlabTower::layout {

// One unit each way, to be scaled to a slab's size.
const engine::Mesh& SlabMesh();

// The stone tower under the first slab. It hangs down from its origin.
const engine::Mesh& PedestalMesh();

// Someone else's tower, in colours of its own, for the distance. It hangs down from its origin too.
const engine::Mesh& FarTowerMesh();

}  // namespace SlabTower::layout
