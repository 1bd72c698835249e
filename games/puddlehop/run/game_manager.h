#pragma once

#include <string>
#include <vector>

#include "engine/effects/particles.h"
#include "engine/render/model.h"
#include "engine/scene/spawn.h"
#include "games/puddlehop/effects/fading_ground_controller.h"
#include "games/puddlehop/effects/text_mesh_controller.h"
#include "games/puddlehop/run/camera_controller.h"
#include "games/puddlehop/track/moving_platform_config.h"
#include "games/puddlehop/track/path_controller.h"
#include "games/puddlehop/track/pickups.h"

namespace PuddleHop {

enum class GameState { Prepare, Playing, Revive, GameOver };

// One run: its states and its revive (game_manager.cpp), its track (track/) and its pooled effects (effects/).
class GameManager : public engine::Component {
 public:
  static inline engine::Handle<GameManager> Instance;
  static inline engine::Event<PuddleHop::GameState> GameStateChanged;

  // Set once a run has ended for good. From then on the scene starts playing as soon as it is loaded.
  static bool& isRestart();

  // The run.

  float pathMovingTime = 0.5f;  // of the slide back to the centre line after a revive
  engine::Handle<CameraController> camControl;

  PuddleHop::GameState GameState() const { return gameState; }
  void PlayGame();
  void GameOver();
  void cancelRevive();
  void SetContinueGame();
  void LoadScene(std::string sceneName, float delay);

  // The track.

  int pathSpace = 5;
  int groundNumber = 10;
  int centerPointCount = 5;  // perfect landings to a change of colour
  float colorBlendingTime = 0.5f;
  std::vector<engine::Color> groundColors;
  std::vector<MovingPlatformConfig> movingPlatformConfig;
  engine::Handle<PathController> firstGround;
  engine::SharedMaterial groundMaterial;  // that new platforms start with
  engine::Template<PathController> groundPrefab;
  engine::Template<CoinController> coinPrefab;
  engine::Template<ObstacleController> obstaclePrefab;

  // Adds a platform at the far end, shaped by the score's band.
  void CreatePath();
  void CountCenterPoint();
  // The platforms in use, nearest first.
  std::vector<engine::Handle<PathController>> ArrangedList() const;
  float NearestPathZ(float z) const;

  // The effects.

  float groundNormalScale = 2;
  float groundLargeScale = 4;
  float objectFadingTime = 1;
  float textMeshMovingUpSpeed = 5;
  engine::Template<FadingGroundController> fadingGroundPrefab;
  engine::Template<TextMeshController> textMeshPrefab;
  engine::Template<engine::Particles> colorSplashPrefab;
  engine::Template<engine::Particles> coinExplodePrefab;

  float GroundLargeScale() const { return groundLargeScale; }
  float ObjectFadingTime() const { return objectFadingTime; }
  void CreateFadingGround(engine::Vec3 pos, engine::Color color, bool isHitCenter, engine::Object& parent);
  void CreateTextMesh(engine::Vec3 pos, int bonusScore);
  void PlayColorSplash(engine::Vec3 pos);
  void PlayCoinExplode(engine::Vec3 pos);
  // Shows the effect for as long as its particles live.
  static engine::Routine PlayParticle(engine::Handle<engine::Particles> par);

 private:
  template <class T>
  using Pool = std::vector<engine::Handle<T>>;

  // One that is switched off, made anew if all are in use.
  template <class T>
  static T& TakeFrom(Pool<T>& pool, const engine::Template<T>& prefab) {
    for (const engine::Handle<T>& member : pool) {
      if (!member->Owner().IsSwitchedOn()) return *member;
    }
    T& made = engine::Spawn(prefab);
    made.Owner().SetActive(false);
    pool.emplace_back(made);
    return made;
  }

  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

  void SetGameState(PuddleHop::GameState state);
  engine::Routine LoadingScene(std::string sceneName, float delay);

  PathController& GetPathControl() { return TakeFrom(listPathControl, groundPrefab); }
  CoinController& GetCoinControl() { return TakeFrom(listCoinControl, coinPrefab); }
  ObstacleController& GetObstacle() { return TakeFrom(listObstacle, obstaclePrefab); }

  void CreateStartingTrack();
  PathController& PlaceNextPath(float x);
  void Furnish(PathController& path, const MovingPlatformConfig& band);
  engine::Routine ChangingGroundColor();
  engine::Routine MoveAllPathsToCenter();

  PuddleHop::GameState gameState = PuddleHop::GameState::GameOver;
  bool isReviving = false;  // the revive is still to be had
  bool isGameOver = false;

  float GroundBottomPosition = 0;
  float currentZPos = 0;
  int previousColorIndex = 0;
  int centerCountTemp = 0;

  Pool<PathController> listPathControl;
  Pool<CoinController> listCoinControl;
  Pool<ObstacleController> listObstacle;
  Pool<FadingGroundController> listFadingGroundControl;
  Pool<TextMeshController> listTextMeshControl;
  Pool<engine::Particles> listColorSplashParticle;
  Pool<engine::Particles> listCoinExplodeParticle;
};

}  // namespace PuddleHop
