/*
 * Ties each new entity to its scene object in both directions, so that either can be found from
 * the other. The spawn methods all end up in CreateEntity, and DespawnObject is the way back for
 * whatever they made. The spawner owns neither the world nor the factories and pools, so these
 * must outlive it.
 */
#pragma once

#include "engine/core/color.h"
#include "games/wonderrail/view_pools.h"

namespace WonderRail {

// Makes entities together with their scene objects, and removes both again.
class ObjectSpawner {
 public:
  // From the block's centre: the track's top is at 0.5 and the gem reaches 0.3 below its own
  // centre, so 0.8 stands its tip on the track.
  static constexpr engine::Vec3 CrystalOffset{0, 0.8f, 0};

  ObjectSpawner(EcsWorld& world, const BallViewFactory& balls, const BlockPartViewFactory& parts, BlockViewPool& blocks,
                CrystalViewPool& crystals)
      : world_(world), balls_(balls), parts_(parts), blocks_(blocks), crystals_(crystals) {}

  // The object must already carry an EntityLinkView. T starts with its default values, so a caller
  // sets the rest afterwards, as SpawnBall does with Speed.
  template <class T>
  int CreateEntity(engine::Object& object) {
    const int entity = world_.NewEntity();
    world_.Add<T>(entity);
    world_.Add<ViewLinkComponent>(entity, {object, object});
    object.Get<EntityLinkView>()->Entity = world_.Pack(entity);
    return entity;
  }

  int SpawnBall(engine::Vec3 pos, float speed);
  int SpawnStartPlatform(engine::Color color);
  int SpawnBlock(int count, engine::Vec3 spawnPos, bool rightSide, engine::Color color);
  void AddChildBlocks(engine::Object& blocks, int count, bool rightSide, engine::Vec3 spawnPos, engine::Color color);
  // A null cached part means that a new one is made and parented to the block.
  void AddBlockChild(engine::Vec3 position, engine::Object& blocks, engine::Color color,
                     engine::Handle<BlockPartView> cachedBlockPartView);
  int SpawnCrystal(engine::Vec3 blockPosition);
  void DespawnObject(int entity);
  void Clear();

 private:
  EcsWorld& world_;
  const BallViewFactory& balls_;
  const BlockPartViewFactory& parts_;
  BlockViewPool& blocks_;
  CrystalViewPool& crystals_;
};

}  // namespace WonderRail
