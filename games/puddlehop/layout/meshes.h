#pragma once

#include "engine/render/mesh.h"

// All but the coin stand on y = 0, the top of a pad.
namespace PuddleHop::layout {

// In greys, to take the track's colour.
engine::Mesh PadMesh();
engine::Mesh CenterMesh();
// Rings on the water round a pad.
engine::Mesh RippleMesh();
engine::Mesh CoinMesh();
engine::Mesh ThornsMesh();

}  // namespace PuddleHop::layout
