#pragma once

#include <array>

#include "engine/render/mesh.h"

namespace GrandTumble::layout {

// Everything on the board. Tiles and traps hang from their origin, and obstacles stand on it.
struct Meshes {
  engine::Mesh turf;     // white, to take the meadow's colour
  engine::Mesh turfTop;  // without the sides
  engine::Mesh soil;
  std::array<engine::Mesh, 3> plants;
  std::array<engine::Mesh, 3> obstacles;
  engine::Mesh movingTrap, thornTrap, thorns, iceTrap, fireTrap, iceBlock;
  engine::Mesh coin, floorCleaner, invincibility;
  engine::Mesh islet;
};

const Meshes& AllMeshes();

}  // namespace GrandTumble::layout
