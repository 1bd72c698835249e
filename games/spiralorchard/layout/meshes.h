#pragma once

#include "engine/render/mesh.h"

namespace spiralorchard {

// One slot of a ring, around +z. The leaves are pale, to take the tower's colour.
engine::Mesh LeafSegmentMesh();
engine::Mesh BrambleSegmentMesh();
engine::Mesh BlossomMesh();
// Two units tall.
engine::Mesh TrunkMesh();
// The chequered picnic cloth at the tree's foot.
engine::Mesh FinishMesh();

// The fruit's flesh takes the ball's colour; its stalk, leaf and face keep their own.
engine::Mesh FruitMesh();
engine::Mesh FruitFeaturesMesh();

}  // namespace spiralorchard
