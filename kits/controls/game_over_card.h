#pragma once

#include "kits/controls/dialogs.h"

namespace kits {

struct GameOverOptions {
  bool home = true;
  bool scoreCaption = true;  // off for a score text that carries its own word, which is then set smaller
  float extraHeight = 0;     // of `extra`
};

struct GameOverCard : Dialog {
  engine::Handle<engine::Text> score, best;
  engine::Handle<engine::Button> playAgain, home;  // named "PlayAgain" and "Home"
  engine::Handle<engine::Object> newBest;          // off until a record: covers the title with a ribbon and confetti
  engine::Handle<engine::Object> extra;            // a box above the buttons, for what else the game has to show

  // Fills in both numbers, for a game with no wording of its own.
  void Show(int runScore, int bestScore, bool isNewBest) const;
};

GameOverCard NewGameOverCard(engine::Object& screen, const hub::look::Theme& theme,
                             const GameOverOptions& options = {});

}  // namespace kits
