#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

// Solves Flask Pour's puzzles, for the level generator, the bot and the tests.
namespace flask_levels {

inline constexpr std::size_t kCapacity = 4;

using Tube = std::vector<int>;  // a colour for each unit, from the bottom up
using Rack = std::vector<Tube>;

struct Pour {
  std::size_t from = 0;
  std::size_t to = 0;
};

// Changes of colour within tubes, and tubes that start on the same colour as another. A solved puzzle has none.
inline int Disorder(const Rack& rack) {
  std::set<int> bottoms;
  int disorder = 0;
  for (const Tube& tube : rack) {
    if (!tube.empty() && !bottoms.insert(tube.front()).second) ++disorder;
    for (std::size_t i = 1; i < tube.size(); ++i) disorder += tube[i] != tube[i - 1];
  }
  return disorder;
}

// Nothing if the pour is not allowed.
inline std::optional<Rack> After(const Rack& rack, Pour pour) {
  const auto flows = [pour](const Rack& now) {
    const Tube& from = now[pour.from];
    const Tube& to = now[pour.to];
    return !from.empty() && to.size() < kCapacity && (to.empty() || to.back() == from.back());
  };
  if (pour.from == pour.to || !flows(rack)) return std::nullopt;

  Rack next = rack;
  while (flows(next)) {
    next[pour.to].push_back(next[pour.from].back());
    next[pour.from].pop_back();
  }
  return next;
}

// The order of the tubes makes no difference to a puzzle.
inline Rack Canonical(Rack rack) {
  std::ranges::sort(rack);
  return rack;
}

// A short solution, not always the shortest: the tidiest position so far is tried first.
inline std::optional<std::vector<Pour>> Solve(const Rack& start) {
  struct Position {
    Rack rack;
    std::vector<Pour> pours;
  };
  std::multimap<int, Position> open{{Disorder(start), {start, {}}}};
  std::set<Rack> seen{Canonical(start)};

  while (!open.empty()) {
    const Position position = std::move(open.extract(open.begin()).mapped());
    if (Disorder(position.rack) == 0) return position.pours;

    for (std::size_t from = 0; from < start.size(); ++from) {
      for (std::size_t to = 0; to < start.size(); ++to) {
        const std::optional<Rack> next = After(position.rack, {from, to});
        if (!next || !seen.insert(Canonical(*next)).second) continue;
        std::vector<Pour> pours = position.pours;
        pours.push_back({from, to});
        const int cost = 2 * Disorder(*next) + static_cast<int>(pours.size());
        open.insert({cost, {*next, std::move(pours)}});
      }
    }
  }
  return std::nullopt;
}

}  // namespace flask_levels
