#pragma once

namespace StairClimb {

void BuildScene();

}  // namespace StairClimb
