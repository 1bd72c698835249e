#pragma once

#include "engine/ui/graphic.h"
#include "games/winghoop/menus/menu_controller.h"

namespace winghoop {

// The title, over the hanging ball. Taps go through it.
class MainMenu : public Menu {
 public:
  MainMenu() : Menu(MenuType::Main) {}

  engine::Handle<engine::Button> _settingsButton;

  void ChallengeButton();

 private:
  void OnStart() override;
};

// The score, during a run.
class GameplayMenu : public Menu {
 public:
  GameplayMenu() : Menu(MenuType::Gameplay) {}

  engine::Handle<engine::Text> _scoreText;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ShowScore(int score) { _scoreText->text = std::to_string(score); }
};

// Shows the result and reports the run. Both of its buttons lead to the title of a fresh scene.
class GameoverMenu : public Menu {
 public:
  GameoverMenu() : Menu(MenuType::GameOver) {}

  engine::Handle<engine::Text> _scoreText, _bestScoreText;
  engine::Handle<engine::Button> _restartButton, _homeButton;
  engine::Handle<engine::Object> newBest;

 private:
  void OnEnabled() override;
  void OnStart() override;
  void BackToTitle();
};

// Two switches, whose icons follow the two states.
class SettingsMenu : public Menu {
 public:
  SettingsMenu() : Menu(MenuType::Setting) {}

  engine::Handle<engine::Button> _backButton, _musicButton, _sfxButton;
  bool _musicState = true;
  bool _sfxState = true;

 private:
  void OnEnabled() override { _backButton->interactable = true; }
  void OnStart() override;
};

// Asks whether to quit the whole app.
class ExitMenu : public Menu {
 public:
  ExitMenu() : Menu(MenuType::Exit) {}

  engine::Handle<engine::Button> _yesButton, _noButton;

 private:
  void OnEnabled() override { _noButton->interactable = true; }
  void OnStart() override;
};

}  // namespace winghoop
