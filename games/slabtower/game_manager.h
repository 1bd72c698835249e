#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "games/slabtower/cube_spawner.h"
#include "games/slabtower/gradient_data.h"

namespace SlabTower {

// One run: its taps, its one revive and its end. Each run has a freshly loaded scene.
class GameManager : public engine::Component {
 public:
  static inline engine::Event<> OnGameStart;
  static inline engine::Event<> OnGameEnd;

  engine::Handle<engine::Camera> _skybox;
  GradientDataSO _colorData;
  engine::Handle<engine::Image> _gradentImage;

  bool isGameOver = false;  // from the miss on, so also while the revive is on offer
  bool isReviving = true;   // the revive is still to be had

  // What a tap does: stops the sliding slab and, if that stays on the tower, sends in the next.
  void SpawnCube();
  void CancelRevive();
  void GameOver();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  void BeginRun();
  void PollRevive();
  void SetBackgroundColor();

  std::vector<engine::Handle<CubeSpawner>> _spawners;
  engine::Handle<CubeSpawner> _currentSpawner;
  int _spawnerIndex = 0;
  bool _firstSpawn = false;
};

}  // namespace SlabTower
