#pragma once

namespace orbmeld::layout {

void BuildScene();

}  // namespace orbmeld::layout
