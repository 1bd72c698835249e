#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

namespace WonderRail {

// An entity that can be kept: it stops being live when its id is freed or reused.
struct PackedEntity {
  int id = -1;
  int generation = 0;
};

// Entities, and a pool for each kind of record. A reference to a record is good until that record is removed.
class EcsWorld {
 public:
  int NewEntity() {
    if (freeIds_.empty()) {
      freeIds_.push_back(static_cast<int>(generations_.size()));
      generations_.push_back(0);
    }
    entities_.push_back(freeIds_.back());
    freeIds_.pop_back();
    return entities_.back();
  }

  void Delete(int entity) {
    if (std::erase(entities_, entity) == 0) return;
    for (auto& [type, pool] : pools_) pool->Remove(entity);
    ++generations_[entity];
    freeIds_.push_back(entity);
  }

  PackedEntity Pack(int entity) const { return {entity, generations_.at(entity)}; }
  bool IsLive(PackedEntity packed) const {
    return packed.id >= 0 && packed.id < std::ssize(generations_) && generations_[packed.id] == packed.generation;
  }

  // Replaces the record if the entity has one.
  template <class T>
  T& Add(int entity, T record = {}) {
    return PoolOf<T>().Slot(entity).emplace(record);
  }
  template <class T>
  T& Get(int entity) {
    return PoolOf<T>().Slot(entity).value();
  }
  template <class T>
  bool Has(int entity) {
    return PoolOf<T>().Slot(entity).has_value();
  }
  template <class T>
  void Remove(int entity) {
    PoolOf<T>().Remove(entity);
  }

  // Those with a T and none of the others, oldest first. It is a copy, so a walk may add and delete.
  template <class T, class... Without>
  std::vector<int> Filter() {
    std::vector<int> found;
    Pool<T>& pool = PoolOf<T>();
    for (const int entity : entities_) {
      if (pool.Slot(entity) && !(Has<Without>(entity) || ...)) found.push_back(entity);
    }
    return found;
  }

  template <class T>
  int First() {
    return Filter<T>().at(0);
  }

 private:
  struct AnyPool {
    virtual ~AnyPool() = default;
    virtual void Remove(int entity) = 0;
  };

  template <class T>
  struct Pool : AnyPool {
    std::deque<std::optional<T>> slots;

    std::optional<T>& Slot(int entity) {
      if (entity >= std::ssize(slots)) slots.resize(entity + 1);
      return slots.at(entity);
    }
    void Remove(int entity) override { Slot(entity).reset(); }
  };

  template <class T>
  Pool<T>& PoolOf() {
    auto& pool = pools_[typeid(T)];
    if (!pool) pool = std::make_unique<Pool<T>>();
    return static_cast<Pool<T>&>(*pool);
  }

  std::vector<int> entities_;
  std::vector<int> generations_;
  std::vector<int> freeIds_;
  std::map<std::type_index, std::unique_ptr<AnyPool>> pools_;
};

}  // namespace WonderRail
