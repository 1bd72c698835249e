#pragma once

namespace flaskpour {

// The first scene holds the managers, which then last for the whole visit.
void BuildSplashScene();
void BuildMenuScene();
void BuildPlayScene();

}  // namespace flaskpour
