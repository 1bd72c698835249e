#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace SpiralHalo {

// The points of this try, and the tokens kept across all of them.
class ScoreManager : public engine::Component {
 public:
  static inline engine::Handle<ScoreManager> instance;

  engine::Handle<engine::Text> scoreText, tokenText;
  engine::Handle<engine::Animator> cameraAnim, scoreTextAnim, tokenTextAnim;
  int score = 0;

  void IncrementScore();
  // A point now, and one each second until the run is over.
  void IncrementScoreContinously();

  void IncrementToken(int countOfToken = 1);
  // The caller checks the balance.
  void DecrementToken(int decreaseValue);

 private:
  void OnWake() override;
  void OnStart() override;

  void AddPoint();
  void ShowTokens();
};

}  // namespace SpiralHalo
