#pragma once

#include "engine/ui/graphic.h"
#include "games/skidlane/run/gameplay_controller.h"
#include "games/skidlane/singleton_mono.h"

namespace SkidLane {

// Shows what belongs to the play state, and announces level-ups and perfect exits.
class UIController : public SingletonMono<UIController> {
 public:
  engine::Handle<engine::Object> _panelGame, _panelDeath, _panelLevelUp;
  engine::Handle<engine::Text> _textPerfect;
  float _levelUpTime = 0;
  float _textPerfectTime = 0;

  void OnStateChanged(states state);
  void OnClickPlay() { GameplayController::instance()->Play(); }
  void OnClickReload() { GameplayController::instance()->Reload(); }
  void LeveUp();
  // The number of perfect exits in a row.
  void SetPerfectCount(int count);

  // Goes on from the last checkpoint.
  void SecondChanceCallback();
  void OnClickSecondChance() { SecondChanceCallback(); }
  void CancelRevive();

 private:
  void OnStart() override;
  engine::Routine ShowLevelUp();
  engine::Routine ShowPerfect();

  float _timerPerfect = 0;
  bool _isPerfectShowing = false;
};

}  // namespace SkidLane
