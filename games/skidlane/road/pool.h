#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/spawn.h"

namespace SkidLane {

// Marks a switched-off object as the original of pooled copies, and knows how to build another like it.
class Prefab : public engine::Component {
 public:
  // Turns a blank object into the original.
  static Prefab& Make(engine::Object& original, engine::Template<> build);

  engine::Template<> build;
};

// Copies of one original. A copy is free while it is switched off.
class Pool {
 public:
  Pool(Prefab& original, int initialSize);

  void InstantiateNewObject();
  // Still switched off.
  engine::Object& Get();
  void Dispose();

 private:
  engine::Handle<Prefab> m_Original;
  engine::Handle<engine::Object> _parent;
  std::vector<engine::Handle<engine::Object>> _pool;
  std::size_t _pointer = 0;
  std::size_t _pointerIncrement = 0;
};

// The pool of each original.
class PoolManager {
 public:
  static engine::Object& Get(Prefab& original);
  static void Add(Prefab& original, int size);
  static void DisposeAll();

 private:
  // By the id of the original's object.
  static std::map<std::uint64_t, Pool>& _pools();
};

}  // namespace SkidLane
