#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace SkidLane {

class MainMenuGUI : public engine::Component {
 public:
  static inline engine::Handle<MainMenuGUI> instance;

  // The first two are laid out with the words that go before their numbers.
  engine::Handle<engine::Text> highscoreText, gamesPlayedText, specialPointText;

  void OnPlayButtonClick();
  void OnShopButtonClick();
  void ChallengeButton();
  void OnRateButtonClick();

 private:
  void OnWake() override;
  void OnFrame() override;

  std::string originalHighScoreText, originalGamesPlayedText;
};

}  // namespace SkidLane
