#pragma once

namespace flaskpour {

// The title, the choice of difficulty and the level grid.
void NewMenuScreens();

}  // namespace flaskpour
