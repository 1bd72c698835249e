#pragma once

namespace app {

// Throws engine::resources::NotFound unless the program stands beside the resources that every run reads: the text
// tables and the fonts. A few looks, made before anything else starts, so that a program copied away from its
// resources says so at once instead of playing on without pictures, sound or text.
void CheckResources();

}  // namespace app
