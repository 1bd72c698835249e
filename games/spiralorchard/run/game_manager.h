/*
 * Declares the go-between for ball, tower, score and menus. Its handlers are private and reached
 * through events, while the ball and rotator handles are filled from outside. Progress rests on
 * the finish position and the full distance, which are set together.
 */
#pragma once

#include "games/spiralorchard/menus/menu_manager.h"
#include "games/spiralorchard/run/score_handler.h"
#include "games/spiralorchard/tower/ball.h"
#include "games/spiralorchard/tower/rotator.h"

namespace spiralorchard {

// Turns what happens to the ball into progress, stages and screens.
class GameManager : public engine::Component {
 public:
  static inline engine::Event<float> OnUpdateProgressValue;

  engine::Handle<Ball> _ball;
  engine::Handle<Rotator> _rotator;

  engine::Handle<ScoreHandler> GetScoreHandler() const { return _score; }

 private:
  void OnWake() override { _score = Get<ScoreHandler>(); }
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void OnFrame() override;

  void SetFinishPosition(engine::Vec3 position);
  float DistanceLeft() const;
  void BeginPlay();
  void GameOver();
  void CompleteStage();

  // Read from storage at start. CompleteStage stores its successor but leaves this unchanged.
  int _currentStage = 1;
  float _fullDistance = 0;
  engine::Vec3 _finishPosition{0};
  // The ball's own object, not a copy of where it began, so DistanceLeft follows the moving ball.
  engine::Handle<engine::Object> _startTransform;
  engine::Handle<MenuManager> _menu;
  engine::Handle<ScoreHandler> _score;
};

}  // namespace spiralorchard
