/*
 * Draws random elements from vectors, takes elements out of them and wraps small map lookups and
 * updates, with no state of its own. The draw of several items repeats removal by index on a
 * private copy. The weighted draw walks the list and falls back on the plain draw.
 */
#pragma once

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

// Picking from and tidying lists and maps.
namespace flaskpour::LinqExtensions {

template <class T>
T GetRandom(const std::vector<T>& items, int* index = nullptr) {
  const int picked = engine::Random().Int(0, static_cast<int>(items.size()));
  if (index) *index = picked;
  // On an empty list this throws std::out_of_range; GetRandomOrDefault gives T{} instead.
  return items.at(picked);
}

template <class T>
T GetRandomOrDefault(const std::vector<T>& items) {
  return items.empty() ? T{} : GetRandom(items);
}

template <class T>
T GetAndRemove(std::vector<T>& items, std::size_t index) {
  T item = std::move(items.at(index));
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
  return item;
}

template <class T>
T GetAndRemove(std::vector<T>& items, T item) {
  // Only the first equal element goes, and the argument comes back even when nothing matched.
  if (const auto found = std::ranges::find(items, item); found != items.end()) items.erase(found);
  return item;
}

// That many different items.
template <class T>
std::vector<T> GetRandom(std::vector<T> items, std::size_t count) {
  if (count > items.size()) throw std::logic_error("More items were asked for than there are");
  std::vector<T> picks;
  while (picks.size() < count) {
    const std::size_t index = engine::Random().Int(0, static_cast<int>(items.size()));
    // Removing the pick keeps a position from being drawn twice, though equal values at different
    // positions can both come out.
    picks.push_back(GetAndRemove(items, index));
  }
  return picks;
}

// Each item is `factor` times as likely as the one before it.
template <class T>
T GetRandomWithReduceFactor(const std::vector<T>& items, float factor) {
  const auto weight = [factor](std::size_t index) { return std::pow(factor, static_cast<float>(index)); };
  float total = 0;
  for (std::size_t i = 0; i < items.size(); ++i) total += weight(i);

  float left = engine::Random().Float(0, total);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // With factor 0.5 and three items the weights are 1, 0.5 and 0.25. A draw of 1.2 leaves 0.2
    // after the first and -0.3 after the second, which is returned.
    left -= weight(i);
    if (left <= 0) return items[i];
  }
  // Rounding can leave a sliver above zero after the last weight. An empty list gets here too, and
  // throws.
  return GetRandom(items);
}

template <class Map>
void AddOrUpdate(Map& dict, const typename Map::key_type& key, typename Map::mapped_type val) {
  dict.insert_or_assign(key, std::move(val));
}

template <class Map>
typename Map::mapped_type GetOrDefault(const Map& dict, const typename Map::key_type& key) {
  // Unlike operator[], find adds no entry for a missing key.
  const auto found = dict.find(key);
  return found == dict.end() ? typename Map::mapped_type{} : found->second;
}

template <class Items, class Action>
void ForEach(Items&& items, Action action) {
  for (auto&& item : items) action(item);
}

}  // namespace flaskpour::LinqExtensions
