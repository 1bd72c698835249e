#pragma once

#include "engine/physics3d/physics3d.h"
#include "games/taptower/ball/interfaces.h"
#include "games/taptower/ball/player_properties.h"
#include "games/taptower/game_manager.h"

namespace TapTower {

// The ball, which feels for what lies under it with a small sphere.
class RaycastPlayer : public engine::Component, public IStackController, public IPlayerState {
 public:
  engine::Handle<engine::Object> hitTransform;
  engine::LayerMask layerMask = engine::kAllLayers;
  float radius = 0;
  float maxDistance = 0;

  float bounceHeight = 0.95f;
  float gravity = 1500;      // times the step's length
  float bounceForce = 7.5f;  // the speed of the dive
  float squashStrength = 0.15f;
  float squashSpeed = 15;

  void StartBounce(bool hasClicked) override { _hasClicked = hasClicked; }

  // The speed at which a bounce begins.
  float GetBounceHeight() const { return bounceHeight * 0.5f * gravity * engine::time::kStep; }
  void Squash();
  void CheckForWin(engine::Object& found) const { OnHitCheckpoint(found); }

 private:
  void OnWake() override;
  void OnStart() override { Subscribe(GameManager::OnCurrentState, &RaycastPlayer::GameManager_OnCurrentState); }
  void OnDisabled() override { Unsubscribe(GameManager::OnCurrentState); }
  void OnStep() override;

  void GameManager_OnCurrentState(GameState state);
  void Fall();
  engine::Hit Probe() const;

  engine::Handle<engine::Body3D> _playerRb;
  engine::Handle<PlayerProperties> _playerProperties;
  engine::Vec3 _initialScale{1};
  float _rbMass = 1;
  bool _hasClicked = false;
  bool _isGameover = false;
  bool _isCompleted = false;
};

}  // namespace TapTower
