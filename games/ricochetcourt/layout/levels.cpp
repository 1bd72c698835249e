/*
 * Holds the hand-placed layouts in three lists by difficulty and stores them in the
 * MasterLevelManager. Places are in world units on a pitch that reaches 14 either way in x and 7.5
 * in y, and since the camera is rolled, a larger x is higher on the screen.
 */
#include <optional>
#include "games/ricochetcourt/layout/scenes.h"

namespace RicochetCourt::layout {

using namespace engine;

namespace {

using Side = LevelStructure::Alignment;

// Derives the counts and the pickup flag from the lists, so that they cannot disagree with the
// places given. The fourth easy layout, with one player, two opponents and a pickup, yields 1, 2
// and true; without a pickup the flag is false and its place is just a zero filler.
LevelStructure Layout(Side side, Vec2 ball, std::vector<Vec2> players, std::vector<Vec2> opponents,
                      std::optional<Vec2> pickup = {}) {
  return {side,
          static_cast<int>(players.size()),
          static_cast<int>(opponents.size()),
          pickup.has_value(),
          ball,
          pickup.value_or(Vec2(0)),
          players,
          opponents};
}

}  // namespace

void AuthoredLevels(MasterLevelManager& levels) {
  // Discs have a radius of 1, so a centre has to stay that far inside the walls: an opponent at x
  // 12.5 reaches 13.5, just short of the goal line at 14.
  levels.EasyLevelStructure = {
      Layout(Side::Right, {5, 0}, {{-2, 0}}, {}),
      Layout(Side::Right, {6, 1.5f}, {{-1, 3}}, {{11, -5}}),
      Layout(Side::Left, {5, -1}, {{-3, -2}}, {{10, 4}}),
      Layout(Side::Right, {4, 0}, {{-4, 2}}, {{10, 4}, {10, -4}}, Vec2(9, -1.9f)),
      Layout(Side::Random, {7, 3}, {{1, 5}, {-4, -3}}, {{12, -4}}),
      Layout(Side::Right, {7, -2.5f}, {{0, -4}}, {{12, 3.5f}}),
      Layout(Side::Random, {2, 0}, {{-5, -1}}, {{7, 3.5f}, {7, -3.5f}}),
      Layout(Side::Left, {6, 0}, {{-3, 4}, {-3, -4}}, {{-2, 0}, {12, 4.5f}}),
  };
  levels.NormalLevelStructure = {
      Layout(Side::Random, {5, 2}, {{-4, 1}}, {{12.5f, 2}, {7, -4}}),
      Layout(Side::Right, {4, -2}, {{-4, -3}}, {{12.5f, -2.5f}, {8, 4}}),
      Layout(Side::Left, {1, 0}, {{-7, 2}}, {{7, 2.8f}, {7, -2.8f}}, Vec2(5, 5)),
      Layout(Side::Random, {8, 4}, {{1, 5}}, {{12.5f, -2.5f}, {5, 0}}),
      Layout(Side::Right, {6, 0}, {{-5, 0}, {-1, -4.5f}}, {{1, 0.5f}, {12, -3}}),
      Layout(Side::Random, {3, -3}, {{-5, -5}}, {{8, -5}, {8, 1.5f}, {12, 4.5f}}),
      Layout(Side::Left, {-1, 1}, {{-8, 2}}, {{5, 3.5f}, {9, -3}, {12, 3.5f}}, Vec2(3, -2)),
      Layout(Side::Random, {7, -1}, {{0, 2}}, {{12.5f, 2}, {9, -5}, {3, 5}}),
  };
  levels.HardLevelStructure = {
      Layout(Side::Random, {3, 0}, {{-6, 3}}, {{9, 2.4f}, {9, -2.4f}, {12, 5}, {12, -5}}),
      Layout(Side::Right, {5, 3}, {{-4, 3}}, {{12.5f, 2.8f}, {8, -1}, {8, 5.5f}}, Vec2(11, 5.8f)),
      Layout(Side::Left, {0, -2}, {{-8, -4}}, {{6, 1.5f}, {6, -3.8f}, {12, 3}, {12, -3}}),
      Layout(Side::Random, {6, 0}, {{-6, 0}, {-2, 5}}, {{0, 0}, {12.5f, 1}, {9, 4}, {8, -4}}),
      Layout(Side::Random, {2, 3}, {{-6, 5}}, {{7, 4.3f}, {7, -0.8f}, {12, -2.5f}, {-2, 0}}, Vec2(4, 6)),
      Layout(Side::Random, {-2, 0}, {{-10, -2}}, {{3, 2.5f}, {3, -2.5f}, {8, 2.6f}, {8, -2.6f}, {12.5f, 3.5f}}),
  };
}

}  // namespace RicochetCourt::layout
