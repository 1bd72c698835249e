#pragma once

namespace SlabTower::layout {

// The menu stack, with its six menus under it.
void Menus();

}  // namespace SlabTower::layout
