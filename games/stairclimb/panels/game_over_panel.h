#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "games/stairclimb/events/event_center.h"

namespace StairClimb {

// The result of a run. It stays until one of its buttons reloads the scene.
class GameOverPanel : public EventListener {
 public:
  engine::Handle<engine::Text> txt_Score;
  engine::Handle<engine::Text> txt_BestScore;
  engine::Handle<engine::Text> txt_AddDiamondCount;
  engine::Handle<engine::Button> btn_Restart;
  engine::Handle<engine::Button> btn_Rank;
  engine::Handle<engine::Button> btn_Home;
  engine::Handle<engine::Object> img_New;

 private:
  void OnWake() override;

  void Show();
  void OnRestartButtonclick();
  void OnRankButtonClick();
  void OnHomeButtonClick();
};

}  // namespace StairClimb
