#pragma once

namespace engine {

// Frees the art that nothing holds any more, and hands the heap's free memory back to the system.
void ReleaseUnusedAssets();

}  // namespace engine
