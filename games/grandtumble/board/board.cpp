/*
 * Lays the rows of the board, dresses them with hazards and items, and reuses them once they are
 * left behind. LayBoard has to come first: it sets the counts, colours and pools that everything
 * else draws on. RecycleRows then puts away each row that has been passed and lays one new row for
 * it. Whether a pooled object is in use is told by its being switched on, so GetObject and PutAway
 * must stay a pair. Holes are tiles switched off, which is also how the floor cleaner finds them.
 */
#include "games/grandtumble/board/board.h"

#include "engine/core/random.h"
#include "games/grandtumble/board/probe.h"
#include "games/grandtumble/board/trap_controller.h"
#include "games/grandtumble/names.h"

namespace GrandTumble {

using namespace engine;

namespace {

enum class Hazard { Hole, Obstacle, Trap };
enum class Item { FloorCleaner, Coin, Invincibility };
constexpr int kKinds = 3;

constexpr float kItemHeight = 0.3f;
constexpr float kSunkTrapReach = 15;
constexpr Vec3 kLyingFlat{90, 0, 0};

Handle<Object> PlaceFrom(const Board::Pool& list, Vec3 position) {
  const Handle<Object> object = Board::GetObject(list);
  if (object) object->Teleport(position);
  return object;
}

// A trap switches its tile off just as a hole does, so a missing tile alone does not prove a hole.
// The first probe looks up from just below the place; the second looks down for a moving trap,
// which starts `moveDistance` lower and so has to lie within kSunkTrapReach.
bool HoldsTrap(Vec3 place) { return Probe(place - kUp, kUp, 1) || Probe(place, -kUp, kSunkTrapReach); }

}  // namespace

void Board::LayBoard() {
  poolingNumber = firstRowNumber + initialRowNumber;
  // Rounded up, as the two colours share the rows: 3 + 10 rows give 13, and so 7 further packs of
  // each colour.
  groundPackNumber = (poolingNumber + 1) / 2;
  ChooseColors();
  // The first packs join the lists so that they are recycled like the others, and they are the
  // positions from which the next rows are measured. This has to precede any GenerateGroundPack.
  currentDarkGroundPack = listDarkGroundPack.emplace_back(firstDarkGroundPack);
  currentLightGroundPack = listLightGroundPack.emplace_back(firstLightGroundPack);
  FillPools();
  for (int row = 0; row < firstRowNumber; ++row) GenerateGroundPack(true);
  for (int row = 0; row < initialRowNumber; ++row) GenerateGroundPack(false);
}

void Board::ChooseColors() {
  groundColor = Random().Pick(groundColors);
  ChangePrefabColor(*firstDarkGroundPack, groundColor.DarkColor);
  ChangePrefabColor(*firstLightGroundPack, groundColor.LightColor);
  // White scaled by the intensity has equal colour channels, so red alone can serve as the factor.
  const float glow = (kWhite * groundHighlightIntensity).LinearToSrgb().r;
  dgHighLight->emission = lgHighLight->emission = groundHighlightColor * glow;
  dgHighLight->color = groundColor.DarkColor;
  lgHighLight->color = groundColor.LightColor;
}

// The material is shared, so every pack of that kind takes the colour.
void Board::ChangePrefabColor(const Object& groundPack, Color color) {
  for (const Object* tile : groundPack.ChildList()) tile->Get<Model>()->material->color = color;
}

void Board::FillPools() {
  for (int i = 0; i < groundPackNumber; ++i) {
    InstantiateObject(darkGroundPackPrefab, listDarkGroundPack);
    InstantiateObject(lightGroundPackPrefab, listLightGroundPack);
  }
  for (int i = 0; i < poolingNumber; ++i) {
    InstantiateObject(invincibleItemPrefab, listInvisibleItem);
    InstantiateObject(replaceItemPrefab, listReplaceItem);
    InstantiateObject(coinPrefab, listCoin);
    // The copies cycle through the prefabs: 13 copies of 3 kinds come out as 5, 4 and 4. Both
    // lists need at least one prefab, as a remainder by zero is undefined.
    InstantiateObject(obstacles[i % obstacles.size()], listObstacle);
    InstantiateObject(traps[i % traps.size()], listTrap);
  }
}

void Board::InstantiateObject(const Prefab& prefab, Pool& list) {
  Object& copy = Spawn(prefab, {.parent = Owner()});
  copy.SetActive(false);
  list.emplace_back(copy);
}

Handle<Object> Board::GetObject(const Pool& list) {
  for (const Handle<Object>& object : list) {
    // Every handle is followed without a check, so pooled objects must be put away and never
    // destroyed.
    if (object->IsSwitchedOn()) continue;
    object->SetParent(nullptr);
    object->SetActive(true);
    return object;
  }
  return nullptr;
}

void Board::PutAway(Object& object) {
  object.SetParent(Owner());
  object.SetActive(false);
}

void Board::GenerateGroundPack(bool createGroundOnly) {
  // The counter starts at 1, so the first row generated is light, the second dark, and so on.
  const bool light = counter++ % 2 == 1;
  Pool& list = light ? listLightGroundPack : listDarkGroundPack;
  Handle<Object>& current = light ? currentLightGroundPack : currentDarkGroundPack;
  // In a long frame two rows can leave at once, and the one that is needed first is freed second.
  if (std::ranges::all_of(list, [](Handle<Object> pack) { return pack->IsSwitchedOn(); })) {
    // Growing the pool guarantees that PlaceFrom finds a pack; an empty result would make
    // `current` unusable for this row and the next of its colour.
    InstantiateObject(light ? lightGroundPackPrefab : darkGroundPackPrefab, list);
  }
  // Each colour steps on from its own last pack, not from the row laid just before.
  current = PlaceFrom(list, current->Position() + groundPackGenerateDirection);
  if (!createGroundOnly) RandomObject(*current);
}

void Board::RandomObject(const Object& groundPack) {
  Object* const hazardTile = Random().Pick(groundPack.ChildList());
  // The item gets a different tile, so it never hangs over a hole or sits in a hazard. A pack
  // therefore needs at least two tiles, or the draw would never end.
  Object* itemTile = hazardTile;
  while (itemTile == hazardTile) itemTile = Random().Pick(groundPack.ChildList());
  PlaceHazard(*hazardTile);
  PlaceItem(itemTile->Position());
}

void Board::PlaceHazard(Object& tile) {
  const auto kind = static_cast<Hazard>(Random().Int(0, kKinds));
  const float roll = Random().Float();
  if (kind == Hazard::Hole && roll <= hiddenGroundFrequency) tile.SetActive(false);
  if (kind == Hazard::Obstacle && roll <= obstacleFrequency) PlaceFrom(listObstacle, tile.Position());
  if (kind == Hazard::Trap && roll <= trapFrequency) PlaceTrap(tile);
}

void Board::PlaceTrap(Object& tile) {
  const Handle<Object> object = PlaceFrom(listTrap, tile.Position());
  // With no trap free the tile stays on, so a used-up pool gives plain ground and not an unmarked
  // gap.
  if (!object) return;
  TrapController& trap = *object->Get<TrapController>();
  if (trap.trapType == TrapType::MOVING_TRAP) {
    trap.originalPosY = moveDistance;
    object->Teleport(tile.Position() - kUp * moveDistance);
    trap.movingTrapSpeed = Random().Float(minMovingTime, maxMovingTime);
  } else if (trap.trapType == TrapType::THORNS_TRAP) {
    trap.thornMovingSpeed = Random().Float(minThornMovingTime, maxThornMovingTime);
  }
  // Started only after the position and speed are set, and the tile goes off last to open the way
  // for the trap.
  trap.StartActivity();
  tile.SetActive(false);
}

void Board::PlaceItem(Vec3 tilePosition) {
  const Vec3 place = tilePosition + kUp * kItemHeight;
  const auto kind = static_cast<Item>(Random().Int(0, kKinds));
  const float roll = Random().Float();
  if (kind == Item::FloorCleaner && roll <= replaceItemFrequency) PlaceFrom(listReplaceItem, place);
  if (kind == Item::Coin && roll <= goldFrequency) PlaceFrom(listCoin, place);
  if (kind == Item::Invincibility && roll <= invincibleItemFrequency) PlaceFrom(listInvisibleItem, place);
}

void Board::RecycleRows() {
  CheckAndResetGroundPack(listDarkGroundPack);
  CheckAndResetGroundPack(listLightGroundPack);
}

void Board::CheckAndResetGroundPack(const Pool& list) {
  // By index, as laying a row may lengthen the list.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Object& pack = *list[i];
    if (!pack.IsSwitchedOn() || !IsLeftBehind(pack)) continue;
    // The pack is cleaned and put away before the new row is laid, so that it can itself be that
    // row if the colour matches.
    ResetGroundPack(pack);
    PutAway(pack);
    GenerateGroundPack(false);
  }
}

void Board::ResetGroundPack(const Object& groundPack) const {
  for (Object* tile : groundPack.ChildList()) {
    // Undoes what a run does to a tile: a highlight replaces its material, and a hole or trap
    // switches it off. Without this a reused row would begin with old glows and gaps.
    tile->Get<Model>()->material = tile->tag == tag::kDarkGround ? originalDarkGroundMat : originalLightGroundMat;
    tile->SetActive(true);
  }
}

void Board::HighLightObject(Handle<Model> renderer) const {
  if (!renderer) return;
  if (renderer->Owner().tag == tag::kDarkGround) renderer->material = dgHighLight;
  if (renderer->Owner().tag == tag::kLightGround) renderer->material = lgHighLight;
}

void Board::HandleHitReplaceItem() const {
  for (const Pool* list : {&listDarkGroundPack, &listLightGroundPack}) {
    for (const Handle<Object>& pack : *list) {
      if (pack->IsSwitchedOn()) EnableHiddenGround(*pack);
    }
  }
}

void Board::EnableHiddenGround(const Object& groundPack) const {
  for (Object* tile : groundPack.ChildList()) {
    if (tile->IsSwitchedOn() || HoldsTrap(tile->Position())) continue;
    tile->SetActive(true);
    PlayParticle(SpawnFlat(hitReplaceItemParticle, tile->Position()));
  }
}

Particles& Board::SpawnFlat(const Effect& effect, Vec3 position) {
  return Spawn(effect, {.position = position, .rotation = FromEuler(kLyingFlat)});
}

void Board::PlayParticle(Particles& effect) {
  effect.Play();
  // Effects are not pooled; each copy is destroyed once its longest particle lifetime has passed.
  effect.Owner().DestroyAfter(effect.lifetime.max);
}

}  // namespace GrandTumble
