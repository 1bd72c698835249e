/*
 * Halts and destroys the parked children one by one, while the parent itself stays for the next
 * game.
 */
#include "hub/core/loader/dont_destroy_destroyer.h"

namespace hub {

void DontDestroyDestroyer::DestroyAll() {
  for (const auto& child : Owner().Children()) {
    child->Halt();
    child->Destroy();
  }
}

}  // namespace hub
