#pragma once

namespace spiralorchard {

// The menu manager and all its screens.
void Menus();

}  // namespace spiralorchard
