#pragma once

#include "engine/ui/box.h"

namespace BoundlessTileGrid {

// The menu's entrance, played whenever the menu appears.
class Menu : public engine::Component {
 public:
  engine::Handle<engine::Tintable> logo;
  engine::Handle<engine::Box> playButton;
  engine::Handle<engine::Box> settingsButton;

  void In();

 private:
  void OnStart() override;
  void Prepare();
};

}  // namespace BoundlessTileGrid
