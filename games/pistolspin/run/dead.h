#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "games/pistolspin/run/coroutines.h"

namespace PistolSpin {

// The trigger under the view that ends a run.
class Dead : public engine::Component {
 public:
  static constexpr int kRewardScore = 100;

  engine::Handle<engine::Object> rewardMenu, deadMenu, cameraPosition;
  engine::Handle<engine::Object> recordBadge;
  engine::Handle<Coroutines> coroutines;
  engine::Handle<engine::Text> highScoreTxt, deadScoreTxt, deadHighScoreTxt;

  bool HasEnded() const { return ended_; }

 private:
  void OnStart() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void StopPlay();

  bool ended_ = false;
  int bestBeforeRun_ = 0;
};

class DeadMenu : public engine::Component {
 public:
  engine::Handle<engine::Animator> fade;
  engine::Handle<Coroutines> coroutines;

  void Continue();

 private:
  void OnStart() override;
};

// Comes before the dead screen after a long run. The coins that it shows are in the wallet already.
class RewardMenu : public engine::Component {
 public:
  engine::Handle<engine::Object> deadMenu;
  engine::Handle<engine::Text> earnedTxt, multipliedTxt;

  void Claim() { StartRoutine(GiveWay()); }
  // Nothing pays the multiplied amount.
  void ClaimX8() {}

 private:
  void OnStart() override;
  engine::Routine GiveWay();
};

}  // namespace PistolSpin
