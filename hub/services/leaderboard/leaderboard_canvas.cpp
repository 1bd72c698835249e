/*
 * Shows the active game's board for a chosen period. OnDateChanged wipes the old contents, raises
 * the loading panel and asks APIManager for a fetch. Once the answer is parsed, APIManager calls
 * GenerateLeaderboard and GenerateUserboard, which read the board back from it. oldDate holds the
 * period last asked for and keeps a repeated choice from fetching again.
 */
#include "hub/services/leaderboard/leaderboard_canvas.h"

#include <ranges>

#include "engine/core/log.h"
#include "hub/core/loader/scene_loader.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/services/leaderboard/api_manager.h"
#include "hub/services/web/server_text.h"

namespace hub::Leaderboard {
namespace {

constexpr float kSpinnerDegreesPerFrame = 5;
constexpr float kCheckmarkAlpha = 0.5f;
constexpr float kBackgroundShade = 0.16f;
constexpr std::size_t kLongestName = 40;
// Enough for the longest int, -2147483648, with its sign.
constexpr std::size_t kLongestNumber = 11;

// Throws while there is no board, so both Generate methods may run only after a fetch has been
// parsed.
const Board& LatestBoard() { return APIManager::Instance->LeaderboardData.value(); }

}  // namespace

void LeaderboardCanvas::OnFrame() { loadingImage->Turn({0, 0, Owner().Angle() + kSpinnerDegreesPerFrame}); }

void LeaderboardCanvas::OnLeaderboardLoad(const std::string& dataType) {
  // Otherwise reopening on the period shown last would hit the early return in OnDateChanged and
  // fetch nothing.
  oldDate.clear();
  if (dailyToggle->IsOn()) {
    OnDateChanged(dataType);
  } else {
    dailyToggle->SetOn(true);
  }
}

void LeaderboardCanvas::OnDateChanged(const std::string& dateType) {
  if (dateType == oldDate) return;
  oldDate = dateType;

  loadingPanel->SetActive(true);
  emptyNote->SetActive(false);
  // The next board's rows go under the same parent, and its child count decides on the empty note,
  // so no old row may be left.
  for (const auto& row : leaderboardContent->Children()) row->DestroyNow();
  // A list that is still coasting would drift away from the position set next.
  list->velocity = 0;
  list->SetNormalizedPosition(1);
  userRankText->text.clear();
  userScoreText->text.clear();

  APIManager::Instance->GetLeaderboardData(dateType, Registry().GetActiveGameID());
  loadingData = true;
}

void LeaderboardCanvas::ClosePanel() { SceneLoader::Instance->CloseLeaderboard(); }

void LeaderboardCanvas::GenerateLeaderboard() {
  // The limit counts rows as received, before the filter: if 3 of the first 50 are skipped, 47
  // appear and the 51st does not move up.
  for (const Board::Row& row : LatestBoard().rows | std::views::take(maximumPlayers)) {
    if (!row.rank || !row.score || *row.score <= 0) continue;
    LeaderboardItem& item = engine::Spawn(rowTemplate, {.parent = leaderboardContent});
    item.StartSetter({*row.rank, *row.score, CutToLine(DisplayName(row.userId), kLongestName), "1"});
  }
  emptyNote->SetActive(leaderboardContent->ChildCount() == 0);
}

void LeaderboardCanvas::GenerateUserboard() {
  const Board& board = LatestBoard();
  engine::log::Info("{}", ForLog(board.userJson));

  const std::string name = DisplayName(board.user.userId);
  userRankText->text = CutToLine(board.user.rank, kLongestNumber);
  userScoreText->text = CutToLine(board.user.score, kLongestNumber);
  userNameText->text = CutToLine(name, kLongestName);

  const std::optional<std::string> path = AvatarPath(name);
  // Without a path, or without art at that path, the image keeps what it showed before.
  if (const engine::Art avatar = path ? engine::Art::Find(*path) : engine::Art()) userAvatarImage->art = avatar;
}

void LeaderboardCanvas::SetLeaderBoardColor() {
  const engine::Color base = Registry().GetActiveBaseGameColor();
  const engine::Color text = Registry().GetActiveTextGameColor();

  // The rank takes the base colour because its plate, userRankBackImage, gets the text colour;
  // name and score are the other way round.
  Background->color = userBackImage->color = userRankText->color = base;
  Background->bottomColor = base.Darker(kBackgroundShade);
  ContentBack->color = userScoreText->color = userNameText->color = userRankBackImage->color = text;
  for (const auto& label : Toggle) label->color = text;
  for (const auto& mark : Checkmark) mark->color = text.WithAlpha(kCheckmarkAlpha);
  for (const auto& graphic : inBaseColor) graphic->SetColor(base);
  for (const auto& graphic : inTextColor) graphic->SetColor(text);
}

}  // namespace hub::Leaderboard
