#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hub {

class MoreGamePupUp;

// Starts the game whose card was tapped.
class MainMenuController : public engine::Component {
 public:
  static inline engine::Handle<MainMenuController> Instance;

  engine::Handle<MoreGamePupUp> moreGamePupUp;

  void PlayGame(const std::string& gameName);
  void MoreGameBTN();

 private:
  void OnWake() override;
  void OnStart() override;
};

}  // namespace hub
