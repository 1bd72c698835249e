/*
 * Lays the road one piece at a time: choose a prefab, take a copy from its pool, put it at the
 * road's end and move the end to the copy's exit. The end is held in roadpos, roadrot and the
 * checker's own object, and these must agree before the next choice, because the room test starts
 * from the checker. After the first stretch, each new section entered by the car adds one piece.
 */
#include "games/skidlane/road/level_controller.h"

#include <algorithm>

#include "engine/core/random.h"
#include "games/skidlane/car/car.h"

namespace SkidLane {

using namespace engine;

namespace {

constexpr int kOpeningStraights = 5;
constexpr int kMostTries = 100;
constexpr int kMostStraightsInARow = 2;

bool TossCoin() { return Random().Int(0, 2) == 1; }

// Keeps the road from curling up on itself.
bool MayTurn(int from, int to) {
  if (from <= -2) return to >= 0 && to <= 2;
  if (from == -1) return to >= -1 && to <= 2;
  if (from <= 1) return to >= -2 && to <= 2;
  // At 2 even a straight is refused, as the sum would stay 2. A turn of -1 brings it to 1 and
  // passes.
  return to >= -2 && to <= 1;
}

}  // namespace

void LevelController::OnWake() {
  _partId = _roadPartIdStarting;
  spc = SpawnChance(SpawnChance::Objects(_roadPrefabs.begin(), _roadPrefabs.end()));
}

RoadPart& LevelController::roadLine() {
  // Looked up once and then kept. The list must hold a piece with direction 0, or there is nothing
  // to dereference.
  if (!_roadLine) _roadLine = *std::ranges::find(_roadPrefabs, 0, [](const auto& part) { return part->direction(); });
  return *_roadLine;
}

Routine LevelController::BuildFirstStretch() {
  // These skip GenerateNext, so part 0, which divides evenly too, brings no level-up. From a start
  // of -1 they leave _partId at 4.
  for (int i = 0; i < kOpeningStraights; ++i) GenerateRoadPart(PrepareRoad({roadLine()}));
  for (int i = 0; i < _blocksBeforeCar; ++i) {
    GenerateNext();
    // One piece a frame spreads the work of building.
    co_await NextFrame();
  }
}

void LevelController::GenerateNext() {
  const bool isLevelUpDue = _partId % _partsToLevelUp == 0 || isNeedToSpawnLevelup;
  const Choice levelUp{_roadPrefabLevelup};
  const bool placesLevelUp = isLevelUpDue && HasRoomFor(levelUp);
  // A level-up without room stays due: refused at part 20, it is tried again at 21.
  isNeedToSpawnLevelup = isLevelUpDue && !placesLevelUp;
  GenerateRoadPart(PrepareRoad(placesLevelUp ? levelUp : GetRandomRoadPrefab()));
}

LevelController::Choice LevelController::GetRandomRoadPrefab() {
  Choice choice{.mirrored = TossCoin()};
  choice.prefab = _roadPrefabs[spc.GetItemId()];

  int tries = 0;
  // Flips the piece on even tries and draws another on odd ones, so each prefab is tried both ways
  // round before it is dropped.
  for (; tries < kMostTries && !(IsAllowed(choice) && HasRoomFor(choice)); ++tries) {
    if (tries % 2 == 0) {
      choice.mirrored = !choice.mirrored;
    } else {
      choice.prefab = _roadPrefabs[spc.GetItemIdNext()];
    }
  }
  // The fallback skips both tests, so the road goes on even when nothing fits.
  if (tries == kMostTries) choice.prefab = roadLine();
  NoteDirection(choice);
  return choice;
}

bool LevelController::HasRoomFor(const Choice& choice) const {
  const RoadPart& part = *choice.prefab;
  return !_roadChecker->CheckRoad(part._check1->LocalPosition(), part._check2->LocalPosition(), choice.mirrored,
                                  _roadPartCurrent);
}

bool LevelController::IsAllowed(const Choice& choice) const {
  return (choice.Turn() != 0 || zeros < kMostStraightsInARow) && MayTurn(dir, dir + choice.Turn());
}

void LevelController::NoteDirection(const Choice& choice) {
  if (choice.Turn() != 0) {
    zeros = 0;
    dir += choice.Turn();
  } else {
    ++zeros;
    // Half of the straights move the sum one step towards 0: 2 becomes 1, -1 becomes 0, and 0
    // stays.
    if (TossCoin()) dir -= std::clamp(dir, -1, 1);
  }
}

Object& LevelController::PrepareRoad(const Choice& choice) {
  if (choice.Turn() != 0) ++_roadTurnsCurrent;
  Object& piece = PoolManager::Get(*choice.prefab->Get<Prefab>());
  // Set for unmirrored pieces too, because a reused copy may still be flipped from its last use.
  piece.SetLocalScale({choice.mirrored ? -1 : 1, piece.LocalScale().y, piece.LocalScale().z});
  return piece;
}

void LevelController::GenerateRoadPart(Object& piece) {
  Object& marker = _roadChecker->Owner();
  _roadPartCurrent = piece;
  piece.SetRotation(marker.Rotation());
  piece.Teleport(roadpos);

  const Object& exit = *piece.FindChild("out");
  roadpos = exit.Position();
  // Each rotation builds on the one before, so without this the rounding errors would add up along
  // the road.
  roadrot = glm::normalize(exit.Rotation());
  piece.SetActive(true);
  ++_partId;

  roadpos.z -= _heightDelta;
  marker.SetPosition(roadpos);
  marker.SetRotation(roadrot);
}

void LevelController::EnterSection(int roadId) {
  // Entering a section again, or skipping one, changes nothing, so no section adds two pieces.
  if (roadId != _sectionCounter + 1) return;
  const Object& car = Car::instance()->Owner();
  _playerPositionCurrent = car.Position();
  _playerRotoaotionCurrent = car.Rotation();
  _sectionCounter = roadId;
  onSectionEntered(roadId);
  GenerateNext();
}

void LevelController::ResetCar() { Car::instance()->SetPosition(_playerPositionCurrent, _playerRotoaotionCurrent); }

}  // namespace SkidLane
