#pragma once

#include <array>
#include "engine/ui/control.h"
#include "games/stairclimb/panels/overlay.h"
#include "games/stairclimb/progress/progress.h"

namespace StairClimb {

// The three best scores. A tap anywhere closes it.
class RankPanel : public Overlay {
 public:
  std::array<engine::Handle<engine::Text>, Progress::kScoresKept> txt_Scores;

 private:
  void OnWake() override;

  void Show();
  void OnCloseButtonClick();

  engine::Handle<engine::Button> btn_Close;
  engine::Handle<engine::Object> go_ScoreList;
};

}  // namespace StairClimb
