#pragma once

namespace spiralorchard {

void BuildScene();

}  // namespace spiralorchard
