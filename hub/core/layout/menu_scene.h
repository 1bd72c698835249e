#pragma once

namespace hub {

// The scene "LUDOMAX": the list of games, and a copy of each of the hub's persistent objects.
void BuildMenuScene();

}  // namespace hub
