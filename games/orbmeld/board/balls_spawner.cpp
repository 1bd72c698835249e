/*
 * Puts balls on the board when it is created, adds balls of the same colour when one explodes, and
 * kills them one after another when the board is destroyed. Spawned and shot balls share one list,
 * which both the test for free space and the final clearing read. OnWake has to come first, since
 * it fetches the setting and ties the handlers to their events.
 */
#include "games/orbmeld/board/balls_spawner.h"

#include "games/orbmeld/board/random_place.h"
#include "games/orbmeld/game_play_setting.h"
#include "games/orbmeld/shop/ball_set_shop.h"

namespace orbmeld {

using namespace engine;

namespace {
constexpr int kPlacementTries = 20;
constexpr float kLeastGap = 0.01f;
}  // namespace

void BallsSpawner_OM::OnWake() {
  commongSetting = &mainSceneInstaller->GamePlaySetting().BallsSpawnerSetting();
  boardStateHandler = Get<BoardStateHandler_OM>();
  ballShooter = Get<BallShooter_OM>();

  Subscribe(boardStateHandler->OnBoardCreated, &BallsSpawner_OM::OnBoardCreatedHandle);
  Subscribe(boardStateHandler->OnBoardDestroyed, &BallsSpawner_OM::DestroyAllSpawnedBalls);
  // Shot balls join the list too, so that new balls keep clear of them and the clearing reaches
  // them.
  Subscribe(ballShooter->OnABallWasShot, [this](Ball_OM& ball, int) { spawnedBalls.emplace_back(ball); });
  Subscribe(BallMovement_OM::OnABallExplode, &BallsSpawner_OM::OnABallExplodeHandle);
}

void BallsSpawner_OM::OnBoardCreatedHandle() {
  // The look is read anew for each board, and explosions on that board draw from this copy.
  ballSet = ballSetManager->GetCurrentPurchaseObject();
  SpawnRandomBalls(Random().Int(commongSetting->MinRandomBalls(), commongSetting->MaxRandomBalls() + 1));
}

void BallsSpawner_OM::OnABallExplodeHandle(Ball_OM& ball) {
  const BallTemplate sameColor = ballSet.GetBall(ball.Type());
  const int count = Random().Int(0, commongSetting->MaxExplosiveSpawn() + 1);
  for (int i = 0; i < count; ++i) SpawnBall(sameColor);
}

void BallsSpawner_OM::SpawnRandomBalls(int randomBallsCount) {
  for (int i = 0; i < randomBallsCount; ++i) SpawnBall(ballSet.GetRandomBallWithoutGreyBall());
}

void BallsSpawner_OM::SpawnBall(const BallTemplate& ball) {
  const Vec3 position = GetValidSpawnPosition(kPlacementTries);
  Ball_OM& copy = Spawn(ball, {ballsHolder, position, FromEuler(commongSetting->DefaultRotation())});
  copy.Owner().SetLocalScale(commongSetting->DefaultLocalScale());
  copy.CommonSetting = &mainSceneInstaller->GamePlaySetting().BallSetting();
  spawnedBalls.emplace_back(copy);
}

Vec3 BallsSpawner_OM::GetValidSpawnPosition(int loopTimeOut) const {
  for (int i = 0; i < loopTimeOut; ++i) {
    const Vec3 candidate = RandomPlace(*commongSetting);
    if (CheckValidSpawnPosition(candidate)) return candidate;
  }
  log::Warning("Coundn't find a valid position to spawn a ball.");
  return Vec3(0);
}

bool BallsSpawner_OM::CheckValidSpawnPosition(Vec3 spawnPosition) const {
  return std::ranges::none_of(spawnedBalls, [&](const Handle<Ball_OM>& ball) {
    // Balls already gone leave empty handles behind and take up no room.
    if (!ball) return false;
    // Least distance between the centres. A ball now 0.6 wide and the default radius give 0.3 +
    // 0.25 + 0.01 = 0.56, so balls that have grown claim more room.
    const float reach = ball->Renderer->WorldBounds().Size().x / 2 + commongSetting->DefaultRadius() + kLeastGap;
    return glm::distance(ball->Owner().Position(), spawnPosition) < reach;
  });
}

// By index, since an explosion may add balls meanwhile.
Routine BallsSpawner_OM::DestroyAllSpawnedBallsCoroutine() {
  for (std::size_t i = 0; i < spawnedBalls.size(); ++i) {
    // The handle is copied, as a ball added meanwhile may make the vector move its elements.
    const Handle<Ball_OM> ball = spawnedBalls[i];
    // Balls that are skipped here cost no delay.
    if (!ball || ball->BallMovement->HasEnded()) continue;
    ball->BallMovement->Die();
    co_await Seconds(commongSetting->DestroyDelayTime());
  }
  spawnedBalls.clear();
}

}  // namespace orbmeld
