/*
 * Lists the kept scores on an Overlay card, and refreshes them each time it opens.
 */
#include "games/stairclimb/panels/rank_panel.h"

#include "games/stairclimb/climb/game_manager.h"

namespace StairClimb {

using namespace engine;

void RankPanel::OnWake() {
  Listen(EventDefine::ShowRankPanel, &RankPanel::Show);
  btn_Close = Owner().FindChild("btn_Close")->Get<Button>();
  go_ScoreList = Owner().FindChild("ScoreList");
  Subscribe(btn_Close->clicked, &RankPanel::OnCloseButtonClick);
  // The close button's own image doubles as the shade.
  StartHidden(*btn_Close->Get<Image>(), *go_ScoreList);
}

void RankPanel::Show() {
  Open();
  const std::vector<int> scores = GameManager::Instance->GetScoreArr();
  // Runs over the rows, so the manager must return at least as many scores as there are rows.
  for (std::size_t i = 0; i < txt_Scores.size(); ++i) txt_Scores[i]->text = std::to_string(scores[i]);
}

void RankPanel::OnCloseButtonClick() {
  EventCenter::Broadcast(EventDefine::PlayClikAudio);
  Close();
}

}  // namespace StairClimb
