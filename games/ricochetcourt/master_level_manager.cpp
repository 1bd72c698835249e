/*
 * Turns a level number into pieces on the field. LayOut looks the number up in a fixed table, or
 * falls back on one of two random kinds past its end, then builds an authored layout or calls a
 * random generator. Both paths open the goal first and spawn their pieces through Put, which sets
 * the shared depth. Authored layouts are mirrored in x by a side of 1 or -1, while random ones
 * keep the goal on side 1 and mirror the opponents in y by a drawn sign.
 */
#include "games/ricochetcourt/master_level_manager.h"
#include <array>
#include <string>
#include "engine/core/random.h"

namespace RicochetCourt {

using namespace engine;

namespace {

// The first three kinds are authored and double as the levelType that CreateLevel compares
// against, so they must reach it unchanged.
enum Kind { kEasy, kNormal, kHard, kRandomMedium, kRandomSemiHard, kRandomHard, kRandomSuperHard, kRandomInsane };

struct Stage {
  Kind kind;
  int layout = 0;
};

// Indexed by level minus 1: level 1 is {kEasy, 0} and level 9 is the first random one. Random
// entries leave layout at 0, which their generators don't use. The length of the table also
// decides where the super hard levels begin.
constexpr Stage kStages[] = {
    {kEasy, 0},        {kEasy, 1},      {kEasy, 5},   {kEasy, 2},    {kEasy, 3},    {kEasy, 6},        {kEasy, 4},
    {kEasy, 7},        {kRandomMedium}, {kNormal, 1}, {kNormal, 0},  {kNormal, 7},  {kRandomMedium},   {kRandomMedium},
    {kNormal, 2},      {kNormal, 3},    {kNormal, 4}, {kNormal, 5},  {kNormal, 6},  {kRandomSemiHard}, {kHard, 0},
    {kRandomSemiHard}, {kRandomHard},   {kHard, 1},   {kRandomHard}, {kHard, 2},    {kHard, 3},        {kRandomHard},
    {kRandomHard},     {kRandomHard},   {kHard, 4},   {kRandomHard}, {kRandomHard}, {kRandomHard},     {kHard, 5}};
constexpr int kFirstInsaneLevel = 51;
constexpr float kGoalLine = 14;
constexpr float kLightDepth = -0.824f;
constexpr Vec3 kLightScale{4.5f, 7, 0.001f};
constexpr Vec3 kUnturned{0};
constexpr Vec3 kFlat{90, 0, 0};
constexpr Vec3 kTurned{90, 90, 90};
constexpr Vec3 kPickupAngles{-90, 90, 90};

// The level must be at least 1, since level - 1 is the index. The 35 entries serve levels 1 to 35,
// levels 36 to 50 are super hard, and from 51 on they are insane.
Stage StageOf(int level) {
  if (level <= std::ssize(kStages)) return kStages[level - 1];
  return {level < kFirstInsaneLevel ? kRandomSuperHard : kRandomInsane};
}

void Put(const Template<>& piece, std::string name, Vec2 at, Vec3 angles = kTurned) {
  Spawn(piece, {.position = Vec3(at, kPlayDepth), .rotation = FromEuler(angles)}).name = std::move(name);
}

float RandomSign() { return Random().Float() > 0.5f ? 1 : -1; }

// A point within both ranges, x drawn first.
Vec2 Draw(Vec2 xRange, Vec2 yRange) {
  const float x = Random().Float(xRange[0], xRange[1]);
  return {x, Random().Float(yRange[0], yRange[1])};
}

// A higher threshold makes a piece rarer: on a uniform draw from 0 to 1, 0.4 lets it appear about
// 60 percent of the time.
bool Appears(float threshold) { return Random().Float() >= threshold; }

}  // namespace

void MasterLevelManager::LayOut(int level) {
  const Stage stage = StageOf(level);
  switch (stage.kind) {
    case kRandomMedium: return CreateRandomMediumLevel();
    case kRandomSemiHard: return CreateRandomSemiHardLevel();
    case kRandomHard: return CreateRandomHardLevel();
    case kRandomSuperHard: return CreateRandomSuperHardLevel();
    case kRandomInsane: return CreateRandomInsaneLevel();
    default: return CreateLevel(stage.kind, stage.layout);
  }
}

// Side is 1 or -1. For 1 the cones go to x -14 and the light to local x 14; for -1 both signs
// swap, and the negative x scale flips the light as well.
void MasterLevelManager::OpenGoal(float side) {
  coneHolder->Teleport({-kGoalLine * side, 0, kPlayDepth});
  coneHolder->SetActive(true);
  goalLightHelper->SetLocalPosition({kGoalLine * side, 0, kLightDepth});
  goalLightHelper->SetLocalScale(kLightScale * Vec3(side, 1, 1));
}

void MasterLevelManager::CreateLevel(int levelType, int levelID) {
  if (levelType == kEasy) selectedLevelStructure = EasyLevelStructure;
  if (levelType == kNormal) selectedLevelStructure = NormalLevelStructure;
  if (levelType == kHard) selectedLevelStructure = HardLevelStructure;
  // This throws if the chosen list has no layout with that ID. The position lists are read with
  // at() too, so each needs at least as many entries as its unit count.
  const LevelStructure& layout = selectedLevelStructure.at(levelID);
  alignmentFactor = layout.LevelAlignment == LevelStructure::Alignment::Left ? -1 : 1;
  if (layout.LevelAlignment == LevelStructure::Alignment::Random) alignmentFactor = static_cast<int>(RandomSign());
  const Vec2 mirror(alignmentFactor, 1);

  OpenGoal(mirror.x);
  Put(ball, "Ball", layout.ballPosition * mirror, kUnturned);
  for (int i = 0; i < layout.playerUnits; ++i) {
    Put(player, "PlayerUnit_" + std::to_string(i + 1), layout.playerUnitsPosition.at(i) * mirror, kFlat);
  }
  for (int i = 0; i < layout.OpponentUnits; ++i) {
    Put(opponent, "OpponentUnit_" + std::to_string(i + 1), layout.OpponentUnitsPosition.at(i) * mirror, kFlat);
  }
  // The count works as a switch: a value above 1 still places a single pickup.
  if (layout.oneUp >= 1) Put(oneUp, "OneUp", layout.oneUpPosition * mirror, kPickupAngles);
}

float MasterLevelManager::BeginRandomLevel() {
  OpenGoal(1);
  return RandomSign();
}

void MasterLevelManager::CreateRandomMediumLevel() {
  const float s = BeginRandomLevel();
  Put(player, "PlayerUnit", Draw({-10, -5}, {-3.5f, 3.5f}), kFlat);
  Put(ball, "Ball", Draw({3, 8}, {-2, 2}), kUnturned);
  Put(opponent, "OpponentUnit", {13, s * Random().Float(-3.5f, -2)});
}

void MasterLevelManager::CreateRandomSemiHardLevel() {
  const float s = BeginRandomLevel();
  Put(player, "PlayerUnit", Draw({-4.5f, -1}, {-1.75f, 1.75f}), kFlat);
  Put(ball, "Ball", Draw({3.5f, 6.5f}, {-0.75f, 0.75f}));
  const Vec2 wall = Draw({9, 13}, {-4.5f, -3.5f}) * Vec2(1, s);
  Put(opponent, "OpponentUnit", wall);
  // The second disc stands 2.5 nearer the middle on the same flank: a wall at (10, -4) with s at 1
  // puts it at (10, -1.5).
  Put(opponent, "OpponentUnit-2", wall + Vec2(0, 2.5f * s));
}

void MasterLevelManager::CreateRandomHardLevel() {
  const float s = BeginRandomLevel();
  Put(player, "PlayerUnit", Draw({-11.5f, -4}, {-5, 5}), kFlat);
  Put(ball, "Ball", Draw({3.5f, 5.5f}, {-0.75f, 0.75f}));
  const Vec2 wall = Draw({8, 13}, {-5, -4.5f}) * Vec2(1, s);
  Put(opponent, "OpponentUnit", wall);
  Put(opponent, "OpponentUnit-2", wall + Vec2(0, 2.5f * s));
  // The factor -s puts this disc on the other flank from the pair, at y 2 to 3 when s is 1.
  Put(opponent, "OpponentUnit-3", Draw({7, 13}, {-3, -2}) * Vec2(1, -s));
}

void MasterLevelManager::CreateRandomSuperHardLevel() {
  const float s = BeginRandomLevel();
  // Positions are all drawn before anything is placed, so the draws that decide on the optional
  // pieces don't shift them.
  const Vec2 first = Draw({-11.5f, -8}, {-4, -1});
  const Vec2 second = Draw({-6, -4}, {1, 4});
  const Vec2 spot = Draw({3, 5.5f}, {-1.25f, 1.25f});
  const Vec2 wall = Draw({8, 12}, {-5, -4.5f}) * Vec2(1, s);
  const Vec2 sweeper = Draw({7, 13}, {-3, -2}) * Vec2(1, -s);
  const Vec2 midfielder = Draw({-2, 0}, {-4.5f, -3}) * Vec2(1, s);
  Put(player, "PlayerUnit", first, kFlat);
  if (Appears(0.4f)) Put(player, "PlayerUnit", second, kFlat);
  Put(ball, "Ball", spot);
  Put(opponent, "OpponentUnit", wall);
  // The step is scaled by s in x too, so the second disc stands 1 further right when s is 1 and 1
  // further left when it is -1.
  Put(opponent, "OpponentUnit-2", wall + Vec2(s, 3 * s));
  Put(opponent, "OpponentUnit-3", sweeper);
  if (Appears(0.5f)) Put(opponent, "OpponentUnit-4", midfielder);
}

void MasterLevelManager::CreateRandomInsaneLevel() {
  const float s = BeginRandomLevel();
  const Vec2 first = Draw({-12, -6}, {-5, -1});
  const Vec2 second = Draw({-12, -6}, {1, 5});
  const Vec2 spot = Draw({4, 5.5f}, {-2.25f, 2.25f});
  const Vec2 wall = Draw({9, 12}, {-5, -4.5f}) * Vec2(1, s);
  const Vec2 sweeper = Draw({7, 9}, {-3, -2}) * Vec2(1, -s);
  const Vec2 midfielder = Draw({-4, 2}, {-4.5f, -3}) * Vec2(1, s);
  // The offset follows s in both axes and pushes this disc outwards on the flank opposite the
  // wall. A draw of (0, -4) becomes (3, 6) for s at 1, and (-3, -6) for s at -1.
  const Vec2 winger = Draw({-4, 2}, {-4.5f, -3}) * Vec2(1, -s) + Vec2(3 * s, 2 * s);
  Put(player, "PlayerUnit", first, kFlat);
  if (Appears(0.15f)) Put(player, "PlayerUnit", second, kFlat);
  Put(ball, "Ball", spot);
  Put(opponent, "OpponentUnit", wall);
  Put(opponent, "OpponentUnit-2", wall + Vec2(s, 3 * s));
  Put(opponent, "OpponentUnit-3", sweeper);
  if (Appears(0.2f)) Put(opponent, "OpponentUnit-4", midfielder);
  if (Appears(0.3f)) Put(opponent, "OpponentUnit-5", winger);
}

}  // namespace RicochetCourt
