#pragma once

namespace PuddleHop::layout {

void BuildGameScene();
// Only reached from the game scene, whose wallet, skins and sounds it uses.
void BuildStoreScene();

}  // namespace PuddleHop::layout
