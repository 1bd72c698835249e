#pragma once

namespace HaloRun::layout {

void BuildScene();

}  // namespace HaloRun::layout
