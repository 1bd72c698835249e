#pragma once

#include "hub/core/loader/scene_loader.h"
#include "hub/core/registry/save_load_system.h"

namespace hub {

// Titles a header with the active game's registry name, until something better is known.
class HeaderTabCanvas : public engine::Component {
 public:
  engine::Handle<engine::Text> headerTitleText;

  void ExitToMenu() { SceneLoader::Instance->LoadMenu(); }

 private:
  void OnStart() override { headerTitleText->text = Registry().ActiveGameName; }
};

}  // namespace hub
