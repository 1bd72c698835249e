/*
 * Takes full lines off the board: the logic at once, the visible tiles step by step. For each
 * check, CheckBoard calls SetDestroy, then PrepareToDestroy once per full line, and starts
 * DestroyAllBlocks if there were any lines.
 */
#include "games/boundlesstilegrid/board/destroy_manager.h"

#include "games/boundlesstilegrid/audio_manager.h"
#include "games/boundlesstilegrid/game_manager.h"

namespace BoundlessTileGrid {

using namespace engine;

namespace {

constexpr float kWaveSeconds = 0.025f;
constexpr float kSpinSeconds = 0.25f;

}  // namespace

void DestroyManager::SetDestroy() {
  desLinesPos.clear();
  blocksAnimations = {};
}

// The line must be full, since each entry is dereferenced. The animations are collected now
// because the board lets go of the tiles before they spin.
void DestroyManager::PrepareToDestroy(int i, bool v) {
  const BoardLine& line = desLinesPos.emplace_back(BoardLine{i, v});
  for (int step = 0; step < BoardManager::BOARD_SIZE; ++step) {
    const Cell cell = line.At(step);
    blocksAnimations[cell.x][cell.y] = bm->boardBlocks[cell.x][cell.y]->Get<BlockDestroyAnimation>();
  }
}

// The cells are free at once, and the tiles follow in waves. The routine works on copies, since the next drop may come
// before its last wave.
Routine DestroyManager::DestroyAllBlocks() {
  const std::vector<BoardLine> lines = desLinesPos;
  BoardManager::Grid<BlockDestroyAnimation> waiting = blocksAnimations;

  AudioManager::ins->PlayDestroySound();
  for (const BoardLine& line : lines) {
    for (int step = 0; step < BoardManager::BOARD_SIZE; ++step) {
      const Cell cell = line.At(step);
      bm->boardBlocks[cell.x][cell.y] = nullptr;
    }
  }
  // Comes after the cells are emptied, so that they count as free, and before the first wait,
  // while desLinesPos still holds this clear.
  GameManager::ins->ChangePoints(bm->GetEmptyFieldsAmount(), destroyedLines());
  bm->CheckSpace(false);

  for (int wave = 0; wave < BoardManager::BOARD_SIZE; ++wave) {
    for (const BoardLine& line : lines) {
      const Cell cell = line.At(wave);
      // Taking the entry out makes a tile on a crossing spin and raise its event once. Cell (3, 2)
      // is reached by row 2 in wave 3, so column 3 finds nothing there in wave 7.
      if (const auto animation = std::exchange(waiting[cell.x][cell.y], nullptr)) {
        animation->SetAnimation(kSpinSeconds);
        tileCleared(*animation->Get<Sprite>());
      }
    }
    co_await Seconds(kWaveSeconds);
  }
}

}  // namespace BoundlessTileGrid
