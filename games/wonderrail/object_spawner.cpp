/*
 * Builds the ball, the start platform, blocks and crystals as pairs of an entity and a scene
 * object, and takes the pairs apart again. Blocks and crystals are taken from pools and returned
 * to them, while balls and the start platform are made anew and destroyed. The scene object is
 * prepared around CreateEntity, which links the two, and DespawnObject follows that link back.
 */
#include "games/wonderrail/object_spawner.h"

#include "engine/physics3d/physics3d.h"
#include "engine/render/model.h"

namespace WonderRail {

using namespace engine;

namespace {

// Separates pooled blocks from the start platform: its nine parts exceed this, so DespawnObject
// destroys it instead of handing it to SpawnBlock later.
constexpr int kMostPartsInBlock = 3;

// Undoes what a reused body may have gone through: one that dropped or turned is still and upright
// again once placed.
void Pin(Object& object, Vec3 position) {
  object.Get<Body3D>()->SetKind(BodyKind::Kinematic);
  object.SetRotation(kNoRotation);
  object.Teleport(position);
}

// Hidden at once, so that nothing finds it in the rest of the frame.
void Discard(Object& object) {
  object.SetActive(false);
  object.Destroy();
}

// EntityLinkView must be here because CreateEntity writes through it; the parts are added by
// SpawnStartPlatform.
void StartBlocks(Object& object) {
  object.name = "StartBlocks";
  object.Add<BlockView>();
  object.Add<EntityLinkView>();
}

}  // namespace

int ObjectSpawner::SpawnBall(Vec3 pos, float speed) {
  Object& ball = balls_.Create();
  const int entity = CreateEntity<BallComponent>(ball);
  world_.Get<BallComponent>(entity).Speed = speed;
  ball.Teleport(pos);
  return entity;
}

int ObjectSpawner::SpawnStartPlatform(Color color) {
  Object& platform = Spawn(StartBlocks);
  for (const int x : {-1, 0, 1}) {
    for (const int z : {-1, 0, 1}) AddBlockChild(Vec3(x, 0, z), platform, color, nullptr);
  }
  return CreateEntity<BlockComponent>(platform);
}

int ObjectSpawner::SpawnBlock(int count, Vec3 spawnPos, bool rightSide, Color color) {
  Object& block = blocks_.Take();
  AddChildBlocks(block, count, rightSide, spawnPos, color);
  return CreateEntity<BlockComponent>(block);
}

void ObjectSpawner::AddChildBlocks(Object& blocks, int count, bool rightSide, Vec3 spawnPos, Color color) {
  const Vec3 across = rightSide ? kForward : kRight;
  // Taken before the loop adds children: with 1 cached part and a count of 3, part 0 is reused and
  // parts 1 and 2 are made.
  const auto cached = blocks.Children();
  for (int i = 0; i < count; ++i) {
    const Handle<BlockPartView> part = i < std::ssize(cached) ? cached[i]->Get<BlockPartView>() : nullptr;
    AddBlockChild(spawnPos - across * static_cast<float>(i), blocks, color, part);
  }
}

void ObjectSpawner::AddBlockChild(Vec3 position, Object& blocks, Color color,
                                  Handle<BlockPartView> cachedBlockPartView) {
  Object& part = cachedBlockPartView ? cachedBlockPartView->Owner() : parts_.Create();
  // Parts from the layout carry a PastelModel, whose override shows the pastel of this colour's
  // hue.
  part.Get<Model>()->SetColor(color);
  if (!cachedBlockPartView) part.SetParent(blocks);
  Pin(part, position);
  part.SetActive(true);
}

int ObjectSpawner::SpawnCrystal(Vec3 blockPosition) {
  Object& crystal = crystals_.Take();
  Pin(crystal, blockPosition + CrystalOffset);
  return CreateEntity<CrystalComponent>(crystal);
}

void ObjectSpawner::DespawnObject(int entity) {
  // Looked up first, since the link to the view goes with the entity.
  Object& view = ViewOf(world_, entity);
  if (world_.Has<CrystalComponent>(entity)) {
    crystals_.Return(view);
  } else if (world_.Has<BlockComponent>(entity) && view.ChildCount() <= kMostPartsInBlock) {
    blocks_.Return(view);
  } else {
    Discard(view);
  }
  world_.Delete(entity);
}

void ObjectSpawner::Clear() {
  // Must precede clearing the pools: despawning returns blocks and crystals to them, and a pool
  // destroys only what it holds.
  for (const int entity : world_.Filter<ViewLinkComponent>()) DespawnObject(entity);
  crystals_.Clear();
  blocks_.Clear();
}

}  // namespace WonderRail
