#pragma once

namespace flaskpour {

// The bar under the tubes, and the card that follows a win.
void NewPlayScreens();

}  // namespace flaskpour
