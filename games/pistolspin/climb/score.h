#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace PistolSpin {

// On the camera: turns its height into the score, keeps the best, and darkens the sky anew at every 50 points.
class Score : public engine::Component {
 public:
  static constexpr int kUnitsPerPoint = 2;

  static inline int currentScore = 0;
  static inline int highScore = 0;

  engine::Handle<engine::Text> scoreTxt, highScoreTxt, deadScoreTxt, deadHighScoreTxt;
  engine::Handle<engine::Object> fader;
  engine::Color newColor = engine::kBlack;
  float timer = 0;
  bool change = false;
  bool highscoreReached = false;  // the best-height marker is still to be placed
  int scoreCount = 0;
  int lastCount = 0;

  static int AtHeight(float height) { return static_cast<int>(height) / kUnitsPerPoint; }
  static void RaiseBest(int score);
  static std::string BestText() { return "BEST SCORE: " + std::to_string(highScore); }

 private:
  void OnStart() override;
  void OnFrame() override;

  void CountChallenges();
  void PickSkyColor();
  void BlendSky();
};

}  // namespace PistolSpin
