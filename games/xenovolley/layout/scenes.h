/*
 * Declares the functions that build the menu and the run.
 */
#pragma once

namespace XenoVolley::layout {

void BuildMenuScene();
void BuildPlayScene();

}  // namespace XenoVolley::layout
