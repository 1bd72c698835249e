#pragma once

#include <stack>

#include "engine/render/camera.h"
#include "games/flaskpour/play/holder.h"

namespace flaskpour {

// A finished pour, as it takes to reverse it.
struct MoveData {
  engine::Handle<Holder> FromHolder;
  engine::Handle<Holder> ToHolder;
  LiquidData Liquid;
};

// Sets out the chosen level's tubes, turns taps into pours, and notices the win.
class LevelManager : public engine::Component {
 public:
  enum class State { None, Playing, Over };

  static inline engine::Handle<LevelManager> Instance;
  static inline engine::Event<> LevelCompleted;

  engine::Handle<engine::Camera> _camera;
  engine::Template<Holder> _holderPrefab;
  engine::Sound _winClip;
  float _minXDistanceBetweenHolders = 1;

  flaskpour::GameMode GameMode() const { return played_.GameMode; }
  const flaskpour::Level& Level() const { return played_.Level; }
  State CurrentState() const { return state_; }
  bool IsTransfer() const { return isTransfer_; }
  bool HaveUndo() const { return !_undoStack.empty(); }
  const std::vector<engine::Handle<Holder>>& Holders() const { return _holders; }

  // One row, or from seven tubes on two: the upper first, each from left to right.
  std::vector<engine::Vec2> PositionsForHolders(int count, float& expectWidth) const;
  void OnClickHolder(Holder& holder);
  void OnClickUndo();
  void CheckAndGameOver();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  void LoadLevel();
  engine::Handle<Holder> LiftedHolder() const;
  void Pour(Holder& from, Holder& to);
  void OverTheGame();
  static void PlayClipIfCan(const engine::Sound& clip, float volume) { Holder::PlayClipIfCan(clip, volume); }

  LoadGameData played_;
  std::vector<engine::Handle<Holder>> _holders;
  std::stack<MoveData> _undoStack;
  State state_ = State::None;
  bool isTransfer_ = false;
};

}  // namespace flaskpour
