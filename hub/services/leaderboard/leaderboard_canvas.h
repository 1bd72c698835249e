#pragma once

#include <string>
#include <vector>

#include "engine/scene/spawn.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "hub/core/persistent.h"
#include "hub/services/leaderboard/leaderboard_item.h"

namespace hub::Leaderboard {

// The board of the active game for one period, shown over the game in its colours.
class LeaderboardCanvas : public Persistent {
 public:
  static inline engine::Handle<LeaderboardCanvas> Instance;

  engine::Handle<engine::Image> Background, ContentBack;

  engine::Handle<engine::Toggle> dailyToggle;
  std::vector<engine::Handle<engine::Text>> Toggle;
  std::vector<engine::Handle<engine::Image>> Checkmark;

  engine::Handle<engine::Object> loadingPanel, loadingImage;
  engine::Handle<engine::Object> emptyNote;  // Shown when a board has arrived with no rows.
  engine::Handle<engine::ScrollView> list;
  engine::Handle<engine::Object> leaderboardContent;
  engine::Template<LeaderboardItem> rowTemplate;

  engine::Handle<engine::Text> userRankText, userScoreText, userNameText;
  engine::Handle<engine::Image> userAvatarImage, userBackImage, userRankBackImage;

  // The layout's trimmings that follow the game's colours too.
  std::vector<engine::Handle<engine::Graphic>> inBaseColor, inTextColor;

  int maximumPlayers = 50;
  bool loadingData = true;
  std::string oldDate;  // The period that is shown.

  // Opens on the daily board, fetching it afresh.
  void OnLeaderboardLoad(const std::string& dataType);
  void OnDateChanged(const std::string& dateType);
  void ClosePanel();
  void SetLeaderBoardColor();

  // Both show the client's latest board.
  void GenerateLeaderboard();
  void GenerateUserboard();

 private:
  void OnWake() override { KeepFirstCopy(Instance); }
  void OnFrame() override;
};

}  // namespace hub::Leaderboard
