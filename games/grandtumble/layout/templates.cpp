/*
 * Fills the game manager with recipes for what appears on the board. A recipe is a function that
 * dresses an empty object with models, colliders and behaviour, and it can be run as often as
 * needed. FurnishBoard makes the shared ground materials first, then the recipes that hold them,
 * and then spawns the first two rows from these. The smaller functions are shared steps, such as
 * Trap for the four traps and Pickup for the coin and the items.
 */
#include "games/grandtumble/layout/templates.h"

#include "engine/animation/tween.h"
#include "engine/render/shadow.h"
#include "engine/render/sprite.h"
#include "games/grandtumble/board/pooled.h"
#include "games/grandtumble/board/trap_controller.h"
#include "games/grandtumble/layout/cliffs.h"
#include "games/grandtumble/layout/effects.h"
#include "games/grandtumble/layout/meshes.h"
#include "games/grandtumble/layout/tuning.h"
#include "games/grandtumble/names.h"
#include "hub/look/palette.h"

namespace GrandTumble::layout {

using namespace engine;
using namespace tuning;

namespace {

// Rows run diagonally across the grid, so neighbours within a row meet at their corners and the
// next row fills the notches.
constexpr Vec3 kAlongRow{1, 0, -1};
// Its top is at height 0, the surface that the character moves on. Traps use the same block, so
// they can stand in for a tile.
constexpr shape3d::Box kBlock{.size = {1, 0.6f, 1}, .center = {0, -0.3f, 0}};
// Spans 0.02 to 0.82 in height, which keeps it just clear of the tile's block below.
constexpr shape3d::Box kObstacle{.size = {0.7f, 0.8f, 0.7f}, .center = {0, 0.42f, 0}};
constexpr shape3d::Box kThorns{.size = {0.6f, 0.7f, 0.6f}, .center = {0, -0.15f, 0}};
constexpr float kPickupRadius = 0.3f;
constexpr float kPlantedShare = 0.22f;
constexpr Material kShining{.emission = Color::Hex(0x332A14)};

// Throws sparkles when the character takes its coin.
class CoinSparkle : public Component {
  void OnTriggerBegin(Collider& other) override {
    // Other colliders may touch the coin too, and they raise no sparkles.
    if (!other.HasTag(tag::kPlayer)) return;
    ParticleStyle style = SparkleRing(hub::look::kGold, 9, 4);
    style.shape = ParticleStyle::Shape::FlatCircle;
    PlayParticles(style, Owner().Position());
  }
};

void Tile(Object& tile, const char* tileTag, const SharedMaterial& turf) {
  tile.tag = tileTag;
  // The material is shared, so a new colour for it reaches all tiles that use it at once.
  tile.Add<Model>(AllMeshes().turf, turf);
  tile.Add<Collider3D>(kBlock);
  tile.NewChild("Soil").Add<Model>(AllMeshes().soil);
  // Seeded with the tile's own id, so whether it has a plant, and which, depends on that id and
  // not on other random draws.
  Dice dice(tile.Id());
  if (dice.Chance(kPlantedShare)) tile.NewChild("Plant").Add<Model>(dice.Pick(AllMeshes().plants));
}

Board::Prefab GroundPack(int tiles, const char* tileTag, SharedMaterial turf) {
  // Captures by value, because the recipe is run long after this function has returned.
  return [=](Object& pack) {
    pack.name = "GroundPack";
    // Centres the row on its object: five tiles get offsets from -2 to 2, four get -1.5 to 1.5.
    // The division must be in floats, or a row of four would sit half a tile off. From their
    // starting places both kinds of row then land on whole coordinates, such as (-1, -1) for dark
    // beside (0, -1) for light.
    for (int i = 0; i < tiles; ++i) Tile(pack.NewChild("Tile", kAlongRow * (i - (tiles - 1) / 2.f)), tileTag, turf);
  };
}

void GroundShadow(Object& object, float size, float roundness = 1) {
  Shadow& shadow = object.Add<Shadow>();
  shadow.size = Vec2(size);
  shadow.roundness = roundness;
  shadow.groundHeight = 0;
  shadow.fadeHeight = 2;
  shadow.order = -1;
}

Board::Prefab Obstacle(Mesh mesh) {
  return [=](Object& object) {
    object.name = object.tag = tag::kObstacle;
    object.Add<Model>(mesh);
    object.Add<Collider3D>(kObstacle);
    // Starts out kinematic, so physics does not push it. Its mass matters once something makes the
    // body dynamic.
    object.Add<Body3D>(BodyKind::Kinematic).mass = kObstacleMass;
    object.Add<ObjectReseter>();
    GroundShadow(object, 0.9f, 0.4f);
  };
}

// Common to the four traps. It returns the controller so that a trap with moving parts can hand
// them over.
TrapController& Trap(Object& object, TrapType type, const Mesh& mesh) {
  object.name = object.tag = tag::kTrap;
  object.Add<Model>(mesh);
  object.Add<Collider3D>(kBlock);
  object.Add<ObjectReseter>();
  TrapController& trap = object.Add<TrapController>();
  trap.trapType = type;
  return trap;
}

void MovingTrap(Object& object) { Trap(object, TrapType::MOVING_TRAP, AllMeshes().movingTrap); }

void ThornTrap(Object& object) {
  Object& thorn = object.NewChild("Thorn");
  thorn.tag = tag::kThorn;
  thorn.Add<Model>(AllMeshes().thorns);
  // A trigger with a tag of its own, so a touch of the spikes can be told from contact with the
  // trap's solid block.
  thorn.Add<Collider3D>(kThorns).isTrigger = true;
  // The controller gets the handle to the spikes, which are a separate object and so can move
  // while the block stays.
  Trap(object, TrapType::THORNS_TRAP, AllMeshes().thornTrap).thorn = thorn;
}

void IceTrap(Object& object) { Trap(object, TrapType::ICE_TRAP, AllMeshes().iceTrap); }

void FireTrap(Object& object) {
  Trap(object, TrapType::FIRE_TRAP, AllMeshes().fireTrap);
  object.NewChild("Flames", {0, 0.25f, 0}).Add<Particles>(Flames(9, 0.65f));
}

void Pickup(Object& object, const Mesh& mesh) {
  object.Add<Model>(mesh, kShining);
  // A trigger, so the character passes through what it collects instead of bumping into it.
  object.Add<Collider3D>(shape3d::Sphere{kPickupRadius}).isTrigger = true;
  object.Add<ObjectReseter>();
  GroundShadow(object, 0.42f);
}

void Coin(Object& object) {
  object.name = "Coin";
  Pickup(object, AllMeshes().coin);
  object.Add<GoldController>();
  object.Add<CoinSparkle>();
}

Board::Prefab Item(const char* itemTag, Mesh mesh) {
  return [=](Object& object) {
    object.name = object.tag = itemTag;
    Pickup(object, mesh);
    object.Add<ItemController>();
    Object& halo = object.NewChild("Halo", {0, -0.28f, 0});
    // Lays the ring flat below the item. A corner radius of 1 with a thin stroke turns the square
    // sprite into a circle.
    halo.SetEuler({90, 0, 0});
    halo.Add<Sprite>(Paint{.cornerRadius = 1, .stroke = 0.07f}, Vec2(0.86f));
  };
}

Board::Effect Effect(ParticleStyle style) {
  // The return type has to be spelled out: without it the lambda would return a copy of the
  // particles and not the ones on the object.
  return [=](Object& object) -> Particles& { return object.Add<Particles>(style); };
}

void FreezeCube(Object& object) {
  object.name = "FreezeCube";
  object.Add<Model>(AllMeshes().iceBlock, Material{.color = kWhite.WithAlpha(0.65f), .transparent = true});
  // The tween below starts from the scale it finds, so this must come first. The cube grows from
  // 0.6 to its full size and overshoots a little on the way.
  object.SetLocalScale(0.6f);
  ScaleTo(object, Vec3(1), 0.2f).Ease(Ease::OutBack);
}

}  // namespace

void FurnishBoard(GameManager& game) {
  for (SharedMaterial* material :
       {&game.originalDarkGroundMat, &game.originalLightGroundMat, &game.dgHighLight, &game.lgHighLight}) {
    *material = Share({});
  }
  game.darkGroundPackPrefab = GroundPack(kDarkRowTiles, tag::kDarkGround, game.originalDarkGroundMat);
  game.lightGroundPackPrefab = GroundPack(kLightRowTiles, tag::kLightGround, game.originalLightGroundMat);
  // The first rows come from the same recipes as later ones, so both prefabs must be set by now.
  game.firstDarkGroundPack = Spawn(game.darkGroundPackPrefab, {.position = kFirstDarkRow});
  game.firstLightGroundPack = Spawn(game.lightGroundPackPrefab, {.position = kFirstLightRow});

  game.Owner().Add<Cliffs>();

  for (const Mesh& mesh : AllMeshes().obstacles) game.obstacles.push_back(Obstacle(mesh));
  game.traps = {ThornTrap, FireTrap, IceTrap, MovingTrap};
  game.coinPrefab = Coin;
  game.replaceItemPrefab = Item(tag::kFloorCleaner, AllMeshes().floorCleaner);
  game.invincibleItemPrefab = Item(tag::kInvincibility, AllMeshes().invincibility);

  game.freezeCube = FreezeCube;
  // The trap's flames burn on, whereas this larger burst ends after 1.3 seconds.
  ParticleStyle blaze = Flames(30, 1);
  blaze.loops = false;
  blaze.duration = 1.3f;
  game.fireParticle = Effect(blaze);
  game.hitReplaceItemParticle = Effect(SparkleRing(hub::look::kAzure, 14, 4));
  game.hitInvisibleItemParticle = Effect(SparkleRing(hub::look::kLilac, 26, 8));
}

}  // namespace GrandTumble::layout
