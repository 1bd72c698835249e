#pragma once

namespace bladetoss {

void BuildMainScene();
void BuildStoreScene();

}  // namespace bladetoss
