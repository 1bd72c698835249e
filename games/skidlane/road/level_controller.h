#pragma once

#include <vector>

#include "games/skidlane/road/pool.h"
#include "games/skidlane/road/road_part.h"
#include "games/skidlane/singleton_mono.h"

namespace SkidLane {

// Builds the endless road: each section that the car enters adds one piece at the far end, a layer above the last.
class LevelController : public SingletonMono<LevelController> {
 public:
  std::vector<engine::Handle<RoadPart>> _roadPrefabs;
  engine::Handle<RoadPart> _roadPrefabLevelup;
  engine::Handle<RoadChecker> _roadChecker;
  int _blocksBeforeCar = 0;
  int _blocksAfterCar = 0;
  float _heightDelta = 3;
  int _roadPartIdStarting = -1;
  int _partsToLevelUp = 20;

  engine::Event<int> onSectionEntered;

  engine::Handle<RoadChecker> roadChecker() const { return _roadChecker; }
  int blocksAfterCar() const { return _blocksAfterCar; }
  float heightDelta() const { return _heightDelta; }
  int generatedRoadParts() const { return _partId; }
  engine::Handle<engine::Object> roadPartCurrent() const { return _roadPartCurrent; }
  int roadTurnsCurrent() const { return _roadTurnsCurrent; }
  // The plain straight.
  RoadPart& roadLine();

  void GenerateNext();
  // Sections count only in order.
  void EnterSection(int roadId);
  // Puts the car back where it entered the last section.
  void ResetCar();

 private:
  struct Choice {
    engine::Handle<RoadPart> prefab;
    bool mirrored = false;

    int Turn() const { return mirrored ? -prefab->direction() : prefab->direction(); }
  };

  void OnWake() override;
  void OnStart() override { StartRoutine(BuildFirstStretch()); }
  // The pools outlive the scene, and their objects do not.
  void OnDestroyed() override { PoolManager::DisposeAll(); }

  engine::Routine BuildFirstStretch();
  Choice GetRandomRoadPrefab();
  bool HasRoomFor(const Choice& choice) const;
  bool IsAllowed(const Choice& choice) const;
  void NoteDirection(const Choice& choice);
  engine::Object& PrepareRoad(const Choice& choice);
  void GenerateRoadPart(engine::Object& piece);

  SpawnChance spc;
  engine::Handle<RoadPart> _roadLine;
  engine::Handle<engine::Object> _roadPartCurrent;
  engine::Vec3 roadpos{0};
  engine::Quat roadrot = engine::kNoRotation;
  int _partId = 0;
  int _roadTurnsCurrent = 0;
  int zeros = 0;  // straights in a row
  int dir = 0;    // the sum of the turns so far, which straights draw back towards 0
  bool isNeedToSpawnLevelup = false;

  int _sectionCounter = 0;
  engine::Vec3 _playerPositionCurrent{0};
  engine::Quat _playerRotoaotionCurrent = engine::kNoRotation;
};

}  // namespace SkidLane
