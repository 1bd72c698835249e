/*
 * Builds a stage: settles its number, draws or reads its settings, then creates the knives and the
 * objects on the target's rim. PrepareGame drives this through HandleState, where MoveOn updates
 * the number and the boss flag in StateManager before a configuration is looked up. Two stored
 * values steer it: the checkpoint at which a run starts and the marker of the next boss.
 * SaveProgress has to move the marker past a beaten boss before the next MoveOn, or the same boss
 * comes up again.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "games/bladetoss/menus/ui_manager.h"
#include "games/bladetoss/pieces/dynamic_knife_controller.h"
#include "games/bladetoss/pieces/target_controller.h"
#include "games/bladetoss/run/clock_seed.h"
#include "games/bladetoss/run/game_manager.h"
#include "games/bladetoss/run/state_manager.h"
#include "games/bladetoss/store/character_manager.h"

namespace BladeToss {

using namespace engine;

namespace {

constexpr int kFirstState = 1;
constexpr float kFirstTouchDelay = 1;
constexpr float kKnifeImgAngle = 20;
constexpr Vec2 kViewBottom{0.5f, 0};
constexpr Vec2 kBelowView{0.5f, -0.1f};

// Counter-clockwise from the right.
constexpr float kSlotHeadings[] = {90,     270,    180,   0,     135,    45,     225,    315,
                                   157.5f, 112.5f, 22.5f, 67.5f, 202.5f, 247.5f, 337.5f, 292.5f};

// As max is excluded, a min of 1 and a max of 4 give 1, 2 or 3.
int DrawCount(float frequency, int min, int max) { return Random().Float() <= frequency ? Random().Int(min, max) : 0; }

}  // namespace

void GameManager::PrepareGame() {
  SetGameState(GameState::Prepare);
  const CharacterManager& skins = *CharacterManager::Instance;
  dynamicKnifePrefab.sprite = skins.characters.at(skins.ClampedIndex()).sprite;
  isBossState_ = false;
  // Raised by half the box height, so that a knife centred here rests on the view's bottom edge.
  knifePosition = Vec2(Camera::Main()->ViewportToWorld(kViewBottom)) + Vec2(0, dynamicKnifePrefab.boxHeight / 2);
  // Slots and marker have to be ready before HandleState: MoveOn compares the marker, and the rim
  // objects take their places from the slots.
  FillRimSlots();
  SettleBossMarker();
  HandleState();
  disableTouch = true;
  StartRoutine(EnableTouch(kFirstTouchDelay), kEnableTouch);
}

void GameManager::FillRimSlots() {
  const Vec2 center = targetControl->Owner().Position2D();
  for (const float heading : kSlotHeadings) {
    listTargetPos.push_back(center + targetControl->Radius() * FromHeading(heading));
  }
}

int GameManager::Checkpoint() const {
  // The last entry serves as the upper limit, so the list has to ascend. Without entries a run can
  // only start at the first state.
  const int last = listSavedState.empty() ? kFirstState : listSavedState.back();
  return prefs::GetIntWithin(kCheckpointKey, kFirstState, last, kFirstState);
}

// Takes the first match, so the bosses have to be listed by ascending FinishedState. With bosses
// after 5 and 10, state 6 gives 10 and state 11 gives kNoBossLeft.
int GameManager::FirstBossFrom(int state) const {
  for (const BossStateConfig& boss : listBossStateConfig) {
    if (boss.FinishedState >= state) return boss.FinishedState;
  }
  return kNoBossLeft;
}

// A marker that is unset, or names no boss that a run could meet, goes to the first that it can.
void GameManager::SettleBossMarker() const {
  const int marker = prefs::GetInt(kBossKey);
  // With bosses after 5 and 10 and a checkpoint of 6, a marker of 5 lies behind the run and
  // becomes 10. A marker of 7 is ahead but has no boss, so it becomes 10 too.
  const bool isAhead = marker >= Checkpoint() && FirstBossFrom(marker) == marker;
  if (!isAhead && marker != kNoBossLeft) prefs::SetInt(kBossKey, FirstBossFrom(Checkpoint()));
}

void GameManager::SaveProgress() const {
  const int state = StateManager::Instance->CurrentState();
  if (std::ranges::count(listSavedState, state) > 0) prefs::SetInt(kCheckpointKey, state);
  // Searches from one past the current state, since a search from the state itself would find the
  // boss just beaten.
  if (isBossState_) prefs::SetInt(kBossKey, FirstBossFrom(state + 1));
}

// To the checkpoint at the start of a run, and from a finished stage to its boss or the next one.
void GameManager::MoveOn() const {
  StateManager& counter = *StateManager::Instance;
  if (counter.CurrentState() == 0) {
    counter.AddState(Checkpoint());
  } else if (std::exchange(counter.isStateFinished, false)) {
    // The finished flag was cleared as it was read, so a reload does not advance twice. Say the
    // marker is 5: finishing stage 5 leads to its boss with the number kept at 5. Once the marker
    // has moved to 10, finishing that boss leads to stage 6.
    counter.isAtBoss = counter.CurrentState() == prefs::GetInt(kBossKey);
    if (!counter.isAtBoss) counter.AddState(1);
  }
}

void GameManager::HandleState() {
  MoveOn();
  const int state = StateManager::Instance->CurrentState();
  if (StateManager::Instance->isAtBoss) {
    const auto boss = std::ranges::find(listBossStateConfig, state, &BossStateConfig::FinishedState);
    if (boss != listBossStateConfig.end()) CreateBossState(*boss);
    return;
  }
  const auto coversState = [state](const NormalStateConfig& o) { return o.MinState <= state && state < o.MaxState; };
  const auto row = std::ranges::find_if(listNormalStateConfig, coversState);
  if (row != listNormalStateConfig.end()) CreateState(*row);
}

void GameManager::CreateState(const NormalStateConfig& o) {
  knifeCount = Random().Int(o.MinKnifeNumber, o.MaxKnifeNumber);
  CreateKnifeCountImages();
  listLerpType_ = o.LerpTypes;
  targetRotatingSpeed_ = static_cast<float>(Random().Int(o.MinTargetRotatingSpeed, o.MaxTargetRotatingSpeed));
  CreateKnives();

  SeedFromClock();
  const int coins = DrawCount(o.CoinFrequency, o.minCoinNumber, o.maxCoinNumber);
  const int staticKnives = DrawCount(o.StaticKnifeFrequency, o.minStaticKnifeNumber, o.maxStaticKnifeNumber);
  const int obstacles = DrawCount(o.ObstacleFrequency, o.minObstacleNumber, o.maxObstacleNumber);
  StartRoutine(CreateObjects(coins, staticKnives, obstacles));
}

void GameManager::CreateBossState(const BossStateConfig& o) {
  isBossState_ = true;
  targetControl->SetTargetSprite(o.BossSprite);
  knifeCount = o.KnifeNumber;
  CreateKnifeCountImages();
  UIManager::Instance->SetBossName(o.BossName);
  targetRotatingSpeed_ = static_cast<float>(Random().Int(o.MinRotatingSpeed, o.MaxRotatingSpeed));
  listLerpType_ = o.LerpTypes;
  CreateKnives();
  StartRoutine(CreateObjects(o.CoinNumber, o.StaticKnifeNumber, o.ObstacleNumber));
}

void GameManager::CreateKnifeCountImages() {
  for (int i = 0; i < knifeCount; ++i) Spawn(knifeImgPrefab, {.parent = knifeCountUI}).SetAngle(kKnifeImgAngle);
  ShowKnifeCount();
}

void GameManager::CreateKnives() {
  const Vec2 belowView = Camera::Main()->ViewportToWorld(kBelowView);
  for (int i = 0; i < knifeCount; ++i) {
    DynamicKnifeController& knife = Spawn(dynamicKnifePrefab.build, {.position = Vec3(belowView, 0)});
    knife.Get<Sprite>()->art = dynamicKnifePrefab.sprite;
    knife.Owner().SetActive(false);
    listDynamicKnifeControl.emplace_back(knife);
  }
}

// In a free slot, with its top pointing outwards.
void GameManager::PlaceOnRim(const Template<>& prefab) {
  const auto slot = listTargetPos.begin() + Random().Int(0, static_cast<int>(listTargetPos.size()));
  Object& target = targetControl->Owner();
  // A slot to the right of the centre has heading 0, so the angle is 0 - 90 = -90: a clockwise
  // quarter turn, which points the top to the right.
  const float angle = Heading(*slot - target.Position2D()) - Heading(kUp);
  Spawn(prefab, {.parent = target, .position = Vec3(*slot, 0), .rotation = FromEuler({0, 0, angle})});
  // Erased last, because erasing invalidates the iterator. No later object can then land in this
  // slot.
  listTargetPos.erase(slot);
}

Routine GameManager::CreateObjects(int coinNumber, int staticKnifeNumber, int obstacleNumber) {
  std::vector<const Template<>*> prefabs(coinNumber, &coinPrefab);
  prefabs.insert(prefabs.end(), staticKnifeNumber, &staticKnifePrefab);
  prefabs.insert(prefabs.end(), obstacleNumber, &obstaclePrefab);
  for (const Template<>* prefab : prefabs) {
    // Obstacles are last in line and lose out first when slots run short: with 16 free, 10 coins
    // and 4 knives leave room for 2 obstacles.
    if (listTargetPos.empty()) break;
    PlaceOnRim(*prefab);
    co_await NextFrame();
  }

  // Play may have been pressed meanwhile.
  if (gameState != GameState::Prepare) co_return;
  targetControl->SetRenderers(false);
  if (IsRestart()) PlayingGame();
}

}  // namespace BladeToss
