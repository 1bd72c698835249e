/*
 * Keeps the track as a queue of block entities, filled by CreateStartBlocks. Tick then looks for
 * blocks marked with BallPassedComponent, drops them along with older ones, and lays one new block
 * for each that falls, so the queue keeps its length. lastSpawnPos carries the end of the track
 * from one spawn to the next.
 */
#include "games/wonderrail/block_system.h"

namespace WonderRail {

using namespace engine;

namespace {

constexpr Color kPlatformColor{0.5f, 0.5f, 0.5f, 1};
constexpr Vec3 kPlatformCorner{1, 0, 1};
constexpr float kBlockFallDelay = 0.3f;
constexpr float kCrystalFallDelay = 0.4f;

}  // namespace

void BlockSystem::CreateStartBlocks(int blockPartsCount) {
  BlockPartsCount = blockPartsCount;
  liveBlocksEntities.push_back(spawner_.SpawnStartPlatform(kPlatformColor));
  lastSpawnPos = kPlatformCorner;
  for (int i = 0; i < BlocksOnScreen; ++i) SpawnNextBlocks();
}

void BlockSystem::SpawnNextBlocks() {
  const bool rightSide = Random().Float() > 0.5f;
  lastSpawnPos += rightSide ? kRight : kForward;
  const Color color{Random().Float(), Random().Float(), Random().Float()};  // braces fix the order of the draws
  liveBlocksEntities.push_back(SpawnBlockWithCrystalAndHole(lastSpawnPos, rightSide, color));
}

int BlockSystem::SpawnBlockWithCrystalAndHole(Vec3 spawnPos, bool rightSide, Color color) {
  const int block = spawner_.SpawnBlock(BlockPartsCount, spawnPos, rightSide, color);
  // The hole comes first, so that SpawnCrystal can see that a part is switched off. Outside the
  // Holes mode the hole strategy is not asked.
  if (settings_.GameMode == GameMode::Holes && strategies_.GetBlockHolesStrategy().IsTimeToHole()) MakeHole(block);
  if (strategies_.GetCrystalSpawnStrategy().ShouldSpawn()) SpawnCrystal(block);
  return block;
}

// Takes an outer part and leaves the middle one; child 2 exists because the Holes mode builds
// three parts.
void BlockSystem::MakeHole(int block) { ViewOf(world_, block).Child(Random().Chance(0.5f) ? 0 : 2)->SetActive(false); }

void BlockSystem::SpawnCrystal(int block) {
  const Object& part = *ViewOf(world_, block).Child(Random().Int(0, BlockPartsCount - 1));
  if (!part.IsSwitchedOn()) return;
  const int crystal = spawner_.SpawnCrystal(part.Position());
  world_.Get<BlockComponent>(block).Crystal = world_.Pack(crystal);
}

void BlockSystem::Tick() {
  for (const int block : world_.Filter<BallPassedComponent, FallingComponent>()) OnMovedToNextBlock(block);
}

void BlockSystem::OnMovedToNextBlock(int block) {
  // With A, B and C queued and B passed, A and B fall and two new blocks join the back. A block
  // that is not queued changes nothing.
  while (std::ranges::count(liveBlocksEntities, block) > 0) {
    FallDownBlock(liveBlocksEntities.front());
    liveBlocksEntities.pop_front();
    SpawnNextBlocks();
  }
}

void BlockSystem::FallDownBlock(int block) {
  world_.Add<FallingComponent>(block, {kBlockFallDelay});
  const auto crystal = world_.Get<BlockComponent>(block).Crystal;
  // A taken crystal's id may already belong to something else; the generation check keeps that
  // from falling.
  if (crystal && world_.IsLive(*crystal)) world_.Add<FallingComponent>(crystal->id, {kCrystalFallDelay});
}

void BlockSystem::ClearBlocks() {
  liveBlocksEntities.clear();
  strategies_.Reset();
}

}  // namespace WonderRail
