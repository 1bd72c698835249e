/*
 * Names the game to the hub and gives it one scene, built by BuildScene.
 */
#include "games/spiralhalo/entry.h"

#include "games/spiralhalo/layout/scene.h"

namespace spiralhalo {

hub::GameEntry Entry() { return {.name = "SpiralHalo", .scenes = {{"SpiralHalo", SpiralHalo::layout::BuildScene}}}; }

}  // namespace spiralhalo
