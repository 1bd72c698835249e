/*
 * Plays the tile game through a simulated player and checks the board, score and stored
 * preferences behind it. The fixture's Open writes a save and then starts the game, so a position
 * under test arrives by the same restore path that the save cases feed with bad or partial data.
 * Pieces are then carried or placed, time is advanced, and the result is read from the game's
 * global instances. Values to be restored have to be stored before the game is opened.
 */
#include "engine/storage/preferences.h"
#include "games/boundlesstilegrid/board/input_manager.h"
#include "games/boundlesstilegrid/game_manager.h"
#include "games/boundlesstilegrid/progress_manager.h"
#include "tests/bots/boundlesstilegrid_bot.h"
#include "tests/support/test_player.h"

namespace BoundlessTileGrid {
namespace {

using namespace boundlesstilegrid;
using namespace engine;
using boundlesstilegrid::Place;

constexpr char kGame[] = "BoundlessTileGrid";
constexpr int kSingle = 0, kSquare = 9, kBigSquare = 10;

// Starts the game from a save with that tray, and tiles wherever `filled` says.
class TileGrid : public testing::Test {
 protected:
  // Index i walks the cells row by row: i = 37 is column 7, row 3. A cell that `filled` rejects
  // gets no keys here and so reads as free.
  void Open(std::array<int, 3> tray, const std::function<bool(int, int)>& filled) {
    for (int i = 0; i < 3; ++i) prefs::SetInt(ProgressManager::GetSlotKey(i), tray[i]);
    for (int i = 0; i < 100; ++i) {
      if (filled(i % 10, i / 10)) ProgressManager::SetColor(ProgressManager::GetBlockKey(i % 10, i / 10), {1, 0, 0, 1});
    }
    player.Open(kGame);
    StartPlaying(player);
  }
  static int Free() { return BoardManager::ins->GetEmptyFieldsAmount(); }
  // Pieces in the tray are built of the same tiles but stand below the board, so the height test
  // keeps them out of the count.
  static std::size_t TilesOnBoard() {
    return std::ranges::count_if(FindAll<BlockTile>(), [](auto tile) { return tile->Owner().Position().y > -0.5f; });
  }
  // Leaves 50 free cells, no two of them side by side: a single still fits, a square does not.
  static bool Chequered(int x, int y) { return (x + y) % 2 == 1; }

  playtest::TestPlayer player;
};

TEST(TileGridPoints, GrowWithTheLinesAndTheRoomLeft) {
  const int cases[][3] = {{1, 90, 28},  {1, 100, 30}, {2, 80, 69},  {2, 100, 80},
                          {3, 70, 120}, {3, 97, 145}, {4, 60, 176}, {6, 50, 320}};
  for (const auto& [lines, free, points] : cases) EXPECT_EQ(GameManager::PointsFor(free, lines), points);
}

TEST(TileGridDrop, SnapsToCellsAndNeverBeyondTheBoard) {
  // The position is rounded to a cell and half the piece's size is added: 4.2 gives 4 + 0.5, 6.6
  // gives 7 + 0.5, and -0.4 with a width of 3 gives 0 + 1.5.
  EXPECT_EQ(InputManager::BlockPosition({4.2f, 6.6f}, {1, 1}), Vec3(4.5f, 7.5f, -1));
  EXPECT_EQ(InputManager::BlockPosition({-0.4f, 0}, {3, 1}), Vec3(1.5f, 0.5f, -1));
  // Cells reach half a unit around whole numbers, so -0.5 still belongs to column 0 while 9.5 is
  // already past column 9.
  EXPECT_TRUE(InputManager::IsInRange({-0.5f, 0}, {9.49f, 0}));
  EXPECT_FALSE(InputManager::IsInRange({0, 0}, {9.5f, 0}));
}

TEST_F(TileGrid, CrossingLinesClearTogetherAndMakeRoomBeforeTheFitTest) {
  // The 3 by 3 corner is free, the rest of rows and columns 0 to 2 is full, and the other 7 by 7
  // cells are chequered. One big square in the corner therefore completes six lines.
  Open({kBigSquare, kBigSquare, kBigSquare},
       [](int x, int y) { return (x < 3) != (y < 3) || (x > 2 && Chequered(x, y)); });
  const int before = Free();
  Place(player, 0, {0, 0});
  player.Wait(1);
  // The piece takes 9 cells and the six lines free 30 + 30 - 9 = 51, a gain of 42.
  EXPECT_EQ(Free(), before + 42);
  EXPECT_EQ(TilesOnBoard(), 100u - Free());
  EXPECT_TRUE(player.Sees(std::to_string(GameManager::PointsFor(Free(), 6))));
  // The chequered part has no room for the next big square, so the run survives only if the lines
  // are cleared before the fit test.
  EXPECT_FALSE(GameManager::ins->gameOver);
}

TEST_F(TileGrid, ASecondClearDuringTheWavesLeavesNoTileBehind) {
  Open({kSingle, kSingle, kSingle}, [](int x, int y) { return y < 2 && x < 9; });
  // The second row is completed three frames after the first clear began, while that one is still
  // playing out.
  for (const int row : {0, 1}) {
    BoardManager::ins->SpawnBlockTile(9, row);
    BoardManager::ins->CheckBoard(false);
    player.Step(3);
  }
  player.Wait(1);
  EXPECT_EQ(TilesOnBoard(), 0u);
}

TEST_F(TileGrid, ACancelledBlockedOrUnfitPieceStaysInTheTray) {
  Open({kSingle, kSquare, kSingle}, Chequered);
  const std::string before = Position();
  const auto single = BoardManager::ins->blocks[0];
  Carry(player, 0, {0, 0});
  EXPECT_EQ(BoardManager::ins->boardTiles[0][0]->color, BoardManager::ins->highlightColor);
  player.Cancel();
  player.Wait(0.4f);
  EXPECT_EQ(BoardManager::ins->boardTiles[0][0]->color, BoardManager::ins->boardColor);
  Place(player, 0, {1, 0});
  EXPECT_EQ(single->Owner().Position(), single->basePosition);

  // The square needs 2 by 2 free cells, so it cannot even be picked up and is shown half
  // transparent.
  Carry(player, 1, {4, 4});
  EXPECT_FALSE(InputManager::ins->draggedBlock);
  EXPECT_EQ(BoardManager::ins->blocks[1]->GetColor().a, 0.5f);
  EXPECT_EQ(Position(), before);
}

TEST_F(TileGrid, ALostRunTakesNoMoreDropsIsReportedOnceAndIsSavedAsFresh) {
  Open({kSingle, kSingle, kSingle}, Chequered);
  player.App().TakeCalls();
  // The loss is forced although singles still fit. Cell (0, 0) is free, so the count of 50 further
  // down means that the drop was refused, not that it lacked room.
  GameManager::ins->FadeBlocks();
  EXPECT_EQ(ProgressManager::GetColor("block[1, 0"), kBlack);
  Place(player, 0, {0, 0});
  player.WaitForControl("PlayAgain");
  player.Wait(2);
  EXPECT_EQ(Free(), 50);
  EXPECT_EQ(player.App().CountCalls("analytics event"), 1);
  EXPECT_TRUE(player.Sees("BEST  0"));
}

TEST_F(TileGrid, ARestoredDeadBoardRestartsWithoutAReport) {
  Open({kSquare, kSquare, kBigSquare}, Chequered);
  EXPECT_EQ(Free(), 100);
  EXPECT_EQ(player.App().CountCalls("Score: "), 0);
}

TEST_F(TileGrid, QuittingKeepsTheGameAndAPauseBeforeTheRestoreHarmsNothing) {
  Open({kSquare, kSingle, kSingle}, [](int, int) { return false; });
  Place(player, 0, {3, 4});
  const std::string before = Position();
  player.Restart();
  player.Open(kGame);
  // The reload and the pause fall before StartPlaying. Saving a board that is still empty at this
  // point would overwrite the stored position.
  GameManager::ins->ReloadScene();
  player.Step();
  player.App().Engine().SetPaused(true);
  player.App().Engine().SetPaused(false);
  StartPlaying(player);
  EXPECT_EQ(Position(), before);
  // A colour is stored as four numbers, each under its channel number followed by the cell key.
  // The square placed at (3, 4) also covers (4, 5), whose alpha is read here.
  EXPECT_EQ(prefs::GetFloat("3block[4, 5"), 1);
}

TEST_F(TileGrid, GarbageInTheSaveLosesNothingElse) {
  prefs::SetInt("score", -5);
  prefs::SetFloat("musicVolume", 1e9f);
  prefs::SetString("block[7, 7", "junk");
  Open({-1, 18, kSquare}, [](int x, int y) { return x + y == 0; });
  EXPECT_EQ(Free(), 99);
  EXPECT_EQ(GameManager::ins->score, 0);
  EXPECT_EQ(BoardManager::ins->blocks[2]->prefabIndex, kSquare);
  EXPECT_EQ(AudioManager::ins->GetAudioVolumes().music, 0.4f);
}

// As a save of fewer keys would read: cells without their channels, or channels without their cell, are free.
TEST_F(TileGrid, APartOfASaveIsRestoredAndTheRestStartsAfresh) {
  prefs::SetInt("score", 42);
  prefs::SetInt(ProgressManager::GetSlotKey(0), kSquare);
  ProgressManager::SetColor(ProgressManager::GetBlockKey(0, 0), {0, 1, 0, 1});
  // Cell (1, 0) has a key but no channels, (2, 0) has channels but no key, (3, 0) lacks its fourth
  // channel, and (4, 0) has a red that is not a number. Only (0, 0) is complete, which leaves 99
  // cells free.
  prefs::SetFloat(ProgressManager::GetBlockKey(1, 0), 0);
  for (const int channel : {0, 1, 2}) {
    prefs::SetFloat(fmt::format("{}{}", channel, ProgressManager::GetBlockKey(2, 0)), 1);
    prefs::SetFloat(fmt::format("{}{}", channel, ProgressManager::GetBlockKey(3, 0)), 1);
  }
  prefs::SetFloat(ProgressManager::GetBlockKey(3, 0), 0);
  ProgressManager::SetColor(ProgressManager::GetBlockKey(4, 0), {std::nanf(""), 0, 0, 1});
  player.Open(kGame);
  StartPlaying(player);

  EXPECT_EQ(Free(), 99);
  EXPECT_EQ(BoardManager::ins->boardBlocks[0][0]->defaultColor, Color(0, 1, 0, 1));
  EXPECT_EQ(GameManager::ins->score, 42);
  EXPECT_EQ(BoardManager::ins->blocks[0]->prefabIndex, kSquare);
  for (const auto& piece : BoardManager::ins->blocks) EXPECT_TRUE(piece && piece->movable);
  Place(player, 0, {5, 5});
  EXPECT_EQ(Free(), 95);
}

TEST_F(TileGrid, ThePausePanelRestartsAndLeadsToSettingsThatAreKept) {
  Open({kSingle, kSingle, kSingle}, Chequered);
  player.TapControl("Pause");
  player.TapControl("Restart");
  player.Wait(0.5f);
  EXPECT_EQ(Free(), 100);

  for (const char* control : {"Pause", "Home", "Settings", "Music", "SoundVolume"}) player.TapControl(control);
  player.Leave();
  player.Open(kGame);
  player.Wait(0.1f);
  EXPECT_TRUE(AudioManager::ins->GetAudioMutes().music);
  EXPECT_NEAR(AudioManager::ins->GetAudioVolumes().sound, 0.5f, 0.05f);
}

}  // namespace
}  // namespace BoundlessTileGrid
