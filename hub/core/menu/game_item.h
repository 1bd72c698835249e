#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace hub {

// One card of the menu. The registry gets its game's colours from here.
class GameItem : public engine::Component {
 public:
  std::string gameName;
  bool isLevelGame = false;
  int maxLevel = 0;
  engine::Color baseGameColor;
  engine::Color textGameColor;

  engine::Handle<engine::Image> gameIconImage;
  engine::Handle<engine::Image> cardHeader;
  engine::Handle<engine::Text> bestScoreCounterText;

  void PlayGame();

 private:
  void OnStart() override;
  std::string CounterText(int best) const;
};

}  // namespace hub
