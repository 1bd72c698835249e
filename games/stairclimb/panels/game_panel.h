#pragma once

#include "engine/ui/graphic.h"
#include "games/stairclimb/events/event_center.h"

namespace StairClimb {

// The score, the best score and the diamonds, during a run.
class GamePanel : public EventListener {
 public:
  engine::Handle<engine::Text> txt_Score;
  engine::Handle<engine::Text> txt_Best;
  engine::Handle<engine::Text> txt_DiamondCount;

  // Banks a video's diamonds. The count on show follows at the next pickup.
  void UpdateDimond(int dimound);

 private:
  void OnWake() override;
  void OnStart() override;

  void Show() { Owner().SetActive(true); }
  void UpdateScoreText(int score);
  void UpdateDiamondText(int diamond);

  int best = 0;
};

}  // namespace StairClimb
