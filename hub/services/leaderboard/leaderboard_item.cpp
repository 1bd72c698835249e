/*
 * Fills one row of the board and paints it in two colours chosen by rank. StartSetter picks the
 * medal or the plain look, and both end in Paint.
 */
#include "hub/services/leaderboard/leaderboard_item.h"

#include "hub/core/registry/save_load_system.h"

namespace hub::Leaderboard {

void LeaderboardItem::StartSetter(const LeaderboardItemData& data) {
  const GameDataCard& card = Registry();
  // These two are set before the switch because ShowNoMedal paints with them.
  otherRankColor = card.GetActiveBaseGameColor();
  otherRankTextColor = card.GetActiveTextGameColor();

  rankText->text = std::to_string(data.rank);
  scoreText->text = std::to_string(data.score);
  usernameText->text = data.username;

  switch (data.rank) {
    case 1: return ShowMedal(*goldMedal, goldRankColor);
    case 2: return ShowMedal(*silverMedal, silverRankColor);
    case 3: return ShowMedal(*bronzeMedal, bronzeRankColor);
    default: return ShowNoMedal();
  }
}

void LeaderboardItem::ShowMedal(engine::Object& medal, engine::Color color) {
  // Medals are only ever switched on here, so a row should be filled once, with its medals still
  // hidden.
  medal.SetActive(true);
  Paint(color, TopRankTextColor);
}

void LeaderboardItem::ShowNoMedal() {
  // Assigning through the Place part replaces only the panel's placement and keeps the rest of the
  // Box.
  static_cast<engine::Place&>(*userInfoPanel) = engine::Place::Fill();
  Paint(otherRankColor, otherRankTextColor);
}

void LeaderboardItem::Paint(engine::Color back, engine::Color front) {
  backImage->color = rankText->color = back;
  usernameText->color = scoreText->color = rankBackImage->color = front;
}

}  // namespace hub::Leaderboard
