#pragma once

namespace GrandTumble::layout {

void BuildGameScene();
// Relies on the managers that the game scene has left behind.
void BuildStoreScene();

}  // namespace GrandTumble::layout
