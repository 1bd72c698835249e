#pragma once

namespace BladeToss {

void BuildMainScene();
void BuildStoreScene();

}  // namespace BladeToss
