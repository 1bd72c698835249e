/*
 * Plays the overlay's timelines and loads a scene once the screen is covered.
 */
#include "games/pipmeld/screens/scene_loader.h"

#include "engine/scene/scenes.h"

namespace PipMeld {

using namespace engine;

Routine OverlayCanvas::Play(std::string playableAsset) {
  playableDirector->Play(playableAsset);
  co_await RealSeconds(playableDirector->Length(playableAsset));
}

void SceneLoader::LoadScene(std::string name) {
  // Drops a load still waiting for its fade-in, and the opening fade-out if it is still running.
  StopAllRoutines();
  StartRoutine(CoverAndLoad(std::move(name)));
}

Routine SceneLoader::CoverAndLoad(std::string name) {
  co_await overlayCanvas->FadeIn();
  scenes::Load(name);
}

}  // namespace PipMeld
