#pragma once

#include <vector>

#include "engine/scene/spawn.h"
#include "games/halorun/board/dot_manager.h"
#include "kits/managers/game_state.h"

namespace HaloRun {

// A run: offers a piece that fits somewhere, lets it be dragged onto a dot, and ends when none would fit.
class GameManager : public engine::Component {
 public:
  static inline engine::Event<kits::GameState /*newState*/, kits::GameState /*oldState*/> GameStateChanged;

  engine::Handle<DotManager> dotManager;
  engine::Handle<UIManager> uIManager;
  engine::Handle<engine::Object> randomPoint;  // holds the piece; it starts at the piece's home
  engine::Template<RingController> bigRing, normalRing, smallRing;
  engine::Template<> ringExplode, comboExplode, line;
  std::vector<engine::Color> ringColors;  // the last is never drawn
  float ringMovingTime = 0.3f;
  int initialColorNumber = 4;  // the colours in play
  int scoreToAddNewRingColor = 30;

  int combo = 0;
  bool finishDrop = false;      // the dropped rings have arrived on their dot
  bool finishMoveRing = false;  // the new rings have arrived at the holder
  bool gameOver = false;
  bool isPaused = false;

  kits::GameState GameState() const { return _gameState; }
  void GameOver() { SetGameState(kits::GameState::GameOver); }

  void GenerateRings();
  void AddValueForList(int value);
  engine::Routine CreateAndMoveRing(RingType ring);
  void UpdateColorNumber();

  // Whether a piece lies at home, untouched, and so could be swapped.
  bool HasRestingPiece() const { return HasPiece() && !allowDrag && !homeward_.IsRunning(); }
  // Slides the piece off the screen, and offers another.
  engine::Routine ChangeRing();

  DotController& TheNearestDot(engine::Vec2 mouseUpPosition) const;
  bool AllowDrop(const DotController& theNearestDot) const;

 private:
  void OnStart() override;
  void OnFrame() override;
  void SetGameState(kits::GameState state);
  engine::Routine StartPlaying();

  bool HasPiece() const { return finishMoveRing && randomPoint->ChildCount() > 0; }
  void FollowTouch();
  void Drop(engine::Vec2 point);
  void EndDrag();
  engine::Routine MoveRingToDot(engine::Handle<engine::Object> ring, engine::Vec2 dot);
  engine::Routine MoveHolderHome();

  kits::GameState _gameState = kits::GameState::Prepare;
  int scoreCounter = 0;  // the score to pass for the next colour
  std::vector<int> listCreateRings;
  engine::Vec2 firstRandomPointPosition{0};
  engine::Vec2 originalRingPostion{0};
  engine::Vec2 theLeftPosition{0};  // the screen's bottom right corner
  bool allowDrag = false;
  bool finishMoveRandomPointBack = true;
  engine::RoutineHandle homeward_;
};

}  // namespace HaloRun
