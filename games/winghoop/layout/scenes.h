#pragma once

namespace winghoop {

void BuildSplashScene();
void BuildPlayScene();

}  // namespace winghoop
