/*
 * Declares the layout's single entry point, which takes no arguments.
 */
#pragma once

namespace BoundlessTileGrid::layout {

void BuildScene();

}  // namespace BoundlessTileGrid::layout
