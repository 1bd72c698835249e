#pragma once

#include "engine/ui/graphic.h"

namespace SkidLane {

// Shows a run's score, the best score and the stars.
class GameOverGUI : public engine::Component {
 public:
  engine::Handle<engine::Text> scoreText, highScoreText, diamondText;

  void Deactivate() { Owner().SetActive(false); }
  void OnBallShopClick();
  void OnLeaderboardButtonClick();
  void OnShareButtonClick();
  void OnPlayButtonClick();

 private:
  void OnLateFrame() override;
};

// The screen of a run that is over for good.
class OneMoreChanceGUI : public engine::Component {
 public:
  void Activate() { Owner().SetActive(true); }
  void Deactivate() { Owner().SetActive(false); }
  void OnOneMoreChanceButtonClick();
  void OnGameOverButtonClick();
};

}  // namespace SkidLane
