/*
 * Names the two scenes and declares the builder of each.
 */
#pragma once

namespace PipMeld::layout {

inline constexpr char kTitleScene[] = "PipMeld";
inline constexpr char kPlayScene[] = "PipMeldGame";

void BuildTitleScene();
void BuildPlayScene();

}  // namespace PipMeld::layout
