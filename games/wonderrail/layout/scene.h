#pragma once

namespace WonderRail::layout {

void BuildScene();

}  // namespace WonderRail::layout
