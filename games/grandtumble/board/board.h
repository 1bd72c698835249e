#pragma once

#include "engine/effects/particles.h"
#include "engine/render/model.h"
#include "engine/scene/spawn.h"

namespace GrandTumble {

// The endless band. It is made of ground packs, rows of tiles that are dark and light in turn, which are taken up
// behind the camera and laid again ahead with a hazard and an item by chance.
class Board : public engine::Component {
 public:
  using Pool = std::vector<engine::Handle<engine::Object>>;
  using Prefab = engine::Template<>;
  using Effect = engine::Template<engine::Particles>;

  struct GroundColor {
    engine::Color LightColor;
    engine::Color DarkColor;
  };

  int firstRowNumber = 3;     // laid bare at the start
  int initialRowNumber = 10;  // laid after those

  std::vector<GroundColor> groundColors;
  engine::Color groundHighlightColor = engine::kClear;
  float groundHighlightIntensity = 0.3f;
  engine::SharedMaterial originalDarkGroundMat, originalLightGroundMat, dgHighLight, lgHighLight;

  float maxThornMovingTime = 0.8f;
  float minThornMovingTime = 0.5f;
  float maxMovingTime = 0.3f;
  float minMovingTime = 0.15f;
  float moveDistance = 5;  // how far below its tile a moving trap starts

  // A row draws one of three hazards and one of three items, so each comes a third as often as its frequency says.
  float obstacleFrequency = 0;
  float hiddenGroundFrequency = 0;
  float trapFrequency = 0;
  float replaceItemFrequency = 0;
  float invincibleItemFrequency = 0;
  float goldFrequency = 0;

  Prefab darkGroundPackPrefab, lightGroundPackPrefab, replaceItemPrefab, invincibleItemPrefab, coinPrefab;
  std::vector<Prefab> obstacles, traps;
  Effect hitReplaceItemParticle, hitInvisibleItemParticle;
  engine::Handle<engine::Object> firstDarkGroundPack, firstLightGroundPack;

  Pool listDarkGroundPack, listLightGroundPack, listObstacle, listTrap, listInvisibleItem, listReplaceItem, listCoin;

  // The first object of the pool that is not in use, switched on; empty if there is none.
  static engine::Handle<engine::Object> GetObject(const Pool& list);
  void PutAway(engine::Object& object);

  void GenerateGroundPack(bool createGroundOnly);
  void RandomObject(const engine::Object& groundPack);
  // Makes a tile glow; anything else is left alone.
  void HighLightObject(engine::Handle<engine::Model> renderer) const;

  // The floor cleaner: fills every hole.
  void HandleHitReplaceItem() const;
  // A copy of the effect, lying flat at that place.
  static engine::Particles& SpawnFlat(const Effect& effect, engine::Vec3 position);
  static void PlayParticle(engine::Particles& effect);

 protected:
  void LayBoard();
  void RecycleRows();

 private:
  void ChooseColors();
  static void ChangePrefabColor(const engine::Object& groundPack, engine::Color color);
  void FillPools();
  void InstantiateObject(const Prefab& prefab, Pool& list);
  void PlaceHazard(engine::Object& tile);
  void PlaceTrap(engine::Object& tile);
  void PlaceItem(engine::Vec3 tilePosition);
  void CheckAndResetGroundPack(const Pool& list);
  void ResetGroundPack(const engine::Object& groundPack) const;
  void EnableHiddenGround(const engine::Object& groundPack) const;

  engine::Handle<engine::Object> currentDarkGroundPack, currentLightGroundPack;
  engine::Vec3 groundPackGenerateDirection{1, 0, 1};
  GroundColor groundColor;
  int counter = 1;
  int groundPackNumber = 0;
  int poolingNumber = 0;
};

}  // namespace GrandTumble
