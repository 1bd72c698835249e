#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace hub::Leaderboard {

struct LeaderboardItemData {
  int rank = 0;
  int score = 0;
  std::string username;
  std::string avatarName;
};

// One row of the board. The first three ranks get a medal and its colour, the others the game's colours.
class LeaderboardItem : public engine::Component {
 public:
  engine::Handle<engine::Text> rankText, scoreText, usernameText;
  engine::Handle<engine::Image> backImage, rankBackImage;
  engine::Handle<engine::Box> userInfoPanel;  // Laid out with room for a medal on its right.
  engine::Handle<engine::Object> goldMedal, silverMedal, bronzeMedal;
  engine::Color goldRankColor, silverRankColor, bronzeRankColor, TopRankTextColor;
  engine::Color otherRankColor, otherRankTextColor;

  void StartSetter(const LeaderboardItemData& data);

 private:
  void ShowMedal(engine::Object& medal, engine::Color color);
  void ShowNoMedal();
  void Paint(engine::Color back, engine::Color front);
};

}  // namespace hub::Leaderboard
