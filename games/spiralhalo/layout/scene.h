#pragma once

namespace SpiralHalo::layout {

void BuildScene();

}  // namespace SpiralHalo::layout
