/*
 * Spawns objects from templates, either anew each time or through a pool that keeps returned ones
 * hidden. A pool knows only its spare objects; one that has been taken is the caller's until it
 * comes back.
 */
#pragma once

#include "engine/scene/spawn.h"
#include "games/wonderrail/components.h"

namespace WonderRail {

template <class View>
struct ViewFactory {
  engine::Template<View> prefab;

  engine::Object& Create() const { return engine::Spawn(prefab).Owner(); }
};

// Keeps hidden objects for reuse, and makes more when it runs out.
template <class View>
class ViewPool {
 public:
  ViewPool(engine::Template<View> prefab, int initialSize, engine::Object& group)
      : prefab_(std::move(prefab)), group_(group) {
    for (int i = 0; i < initialSize; ++i) Return(Create());
  }

  // Hands out the object returned last, still with the children, position and body state it had,
  // so the caller has to reset it.
  engine::Object& Take() {
    if (spare_.empty()) return Create();
    engine::Object& object = *spare_.back();
    spare_.pop_back();
    object.SetActive(true);
    return object;
  }

  // Return an object once only: a second entry in the list would let two callers take the same
  // one.
  void Return(engine::Object& object) {
    object.SetActive(false);
    spare_.emplace_back(object);
  }

  // Leaves objects that are still in use untouched, so return those first if they should go too.
  void Clear() {
    for (const auto& object : spare_) object->Destroy();
    spare_.clear();
  }

 private:
  engine::Object& Create() { return engine::Spawn(prefab_, {.parent = group_}).Owner(); }

  engine::Template<View> prefab_;
  engine::Handle<engine::Object> group_;
  std::vector<engine::Handle<engine::Object>> spare_;
};

using BallViewFactory = ViewFactory<BallView>;
using BlockPartViewFactory = ViewFactory<BlockPartView>;
using BlockViewPool = ViewPool<BlockView>;
using CrystalViewPool = ViewPool<CrystalView>;

}  // namespace WonderRail
