#pragma once

namespace hub {

// Adds to the menu scene the persistent services, the board panel and the update check.
void AddServices();

}  // namespace hub
