/*
 * Keeps copies of an original for reuse, with being switched off as the only mark of a free one.
 * PoolManager finds the pool by the original's id and makes it on first use. Get returns a copy
 * that is still off, so the caller must switch it on before asking again, or it gets the same copy
 * twice.
 */
#include "games/skidlane/road/pool.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/frame/system.h"

namespace SkidLane {

using namespace engine;

namespace {

constexpr int kHolderNumbers = 10000;
constexpr Vec3 kParkingPlace{-10000};

}  // namespace

Prefab& Prefab::Make(Object& original, Template<> build) {
  original.SetActive(false);
  // Has to run before the move below, which takes the builder away.
  build(original);
  Prefab& prefab = original.Add<Prefab>();
  prefab.build = std::move(build);
  return prefab;
}

Pool::Pool(Prefab& original, int initialSize)
    : m_Original(original),
      _parent(NewObject(fmt::format("Pool_{}_{}", original.Owner().name, Random().Int(0, kHolderNumbers)))) {
  for (int i = 0; i < initialSize; ++i) InstantiateNewObject();
}

void Pool::InstantiateNewObject() {
  const auto buildCopy = [this](Object& copy) {
    copy.name = m_Original->Owner().name;
    copy.SetActive(false);
    m_Original->build(copy);
  };
  // The size before the copy is added is the index it will get.
  _pointer = _pool.size();
  _pool.emplace_back(Spawn(buildCopy, {.parent = _parent, .position = kParkingPlace}));
}

Object& Pool::Get() {
  _pointerIncrement = 0;
  if (_pool.empty()) InstantiateNewObject();
  while (_pool[_pointer]->IsSwitchedOn()) {
    _pointer = (_pointer + 1) % _pool.size();
    // After a full round with no free copy the pool grows. With three copies all on, the third
    // step adds a fourth and points at it, and as it is off the loop ends.
    if (++_pointerIncrement >= _pool.size()) InstantiateNewObject();
  }
  return *_pool[_pointer];
}

void Pool::Dispose() {
  for (const Handle<Object>& copy : _pool) {
    // A copy may already have gone with its scene, which leaves its handle empty.
    if (copy) copy->Destroy();
  }
  _pool.clear();
  _pointer = 0;
}

std::map<std::uint64_t, Pool>& PoolManager::_pools() { return AppWide<std::map<std::uint64_t, Pool>>(); }

Object& PoolManager::Get(Prefab& original) {
  Add(original, 1);
  return _pools().at(original.Owner().Id()).Get();
}

// An existing pool is left as it is, so Get can call this each time, and the size counts only for
// a new pool.
void PoolManager::Add(Prefab& original, int size) { _pools().try_emplace(original.Owner().Id(), original, size); }

void PoolManager::DisposeAll() {
  for (auto& [id, pool] : _pools()) pool.Dispose();
  _pools().clear();
}

}  // namespace SkidLane
