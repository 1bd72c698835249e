/*
 * Plays the block puzzle by looking one move ahead. LegalMoves tries the tray's pieces at the
 * corners of a bit copy of the board and rates what each placing leaves; the caller takes the best
 * move to reach the goal and the worst to end the run. Carry and Place turn a move into a drag on
 * the screen. PlayBot also checks that leaving keeps the position and that a retry clears it. The
 * board is read afresh from BoardManager, which must be live.
 */
#include "tests/bots/boundlesstilegrid_bot.h"

#include <bitset>

#include "engine/render/camera.h"
#include "games/boundlesstilegrid/game_manager.h"
#include "games/boundlesstilegrid/layout/pieces.h"
#include "games/boundlesstilegrid/layout/tuning.h"

namespace boundlesstilegrid {

using namespace BoundlessTileGrid;
using namespace engine;
using playtest::Player;

namespace {

constexpr int kSide = BoardManager::BOARD_SIZE;
constexpr int kGoalScore = 300;
// Room for one more shape weighs as much as four edges of raggedness, which cost 2 each.
constexpr int kRoomWorth = 8;

using Filled = std::bitset<kSide * kSide>;

struct Move {
  int slot;
  Cell corner;
  int lines;
  int worth;
};

// Cells are numbered row by row: with a side of 8, the cell at x 3, y 2 is 2 * 8 + 3 = 19. Both
// coordinates must be on the board.
int Index(Cell cell) { return cell.y * kSide + cell.x; }

Filled ReadBoard() {
  Filled filled;
  for (int i = 0; i < kSide * kSide; ++i)
    filled[i] = static_cast<bool>(BoardManager::ins->boardBlocks[i % kSide][i / kSide]);
  return filled;
}

// Returns how many there were.
int ClearLines(Filled& board) {
  Filled cleared;
  int lines = 0;
  // The first half of the passes takes the lines of one direction, the second half those of the
  // other.
  for (int i = 0; i < 2 * kSide; ++i) {
    Filled line;
    for (int step = 0; step < kSide; ++step) line[Index(BoardLine{i % kSide, i < kSide}.At(step))] = true;
    if ((board & line) != line) continue;
    // Full lines are gathered and removed together at the end. Removing one at once would break a
    // full line that crosses it.
    cleared |= line;
    ++lines;
  }
  board &= ~cleared;
  return lines;
}

// The length of the border between the free cells and everything else.
int Raggedness(const Filled& board) {
  // Cells off the board count as taken and are tested first, so that board is not read out of
  // range.
  const auto taken = [&](int x, int y) { return x < 0 || y < 0 || x >= kSide || y >= kSide || board[Index({x, y})]; };
  int edges = 0;
  // Starting at -1 includes the two near edges, and comparing each cell only with its next
  // neighbours counts a border once. An empty board with a side of 8 gives 32, and one square in
  // its middle makes that 36.
  for (int x = -1; x < kSide; ++x) {
    for (int y = -1; y < kSide; ++y) edges += (taken(x, y) != taken(x + 1, y)) + (taken(x, y) != taken(x, y + 1));
  }
  return edges;
}

bool FitsAt(const Filled& board, const std::vector<Cell>& cells, Cell corner) {
  return std::ranges::none_of(cells, [&](Cell cell) {
    const Cell at = corner + cell;
    // Only the far sides are tested, so corner and offsets must not be negative. The bounds come
    // before the lookup because Index would wrap a large x into the next row.
    return at.x >= kSide || at.y >= kSide || board[Index(at)];
  });
}

// How many of the shapes that the tray may offer would still find a place, so that no piece to come is left stranded.
int ShapesWithRoom(const Filled& board) {
  // Built on the first call and kept, as this function runs for every legal move.
  static const auto shapes = [] {
    std::vector<std::vector<Cell>> cells;
    for (const auto& shape : tuning::kShapes) cells.push_back(layout::CellsOf(shape.rows));
    return cells;
  }();
  return static_cast<int>(std::ranges::count_if(shapes, [&](const std::vector<Cell>& cells) {
    for (int i = 0; i < kSide * kSide; ++i) {
      if (FitsAt(board, cells, {i % kSide, i / kSide})) return true;
    }
    return false;
  }));
}

std::vector<Move> LegalMoves() {
  std::vector<Move> moves;
  const Filled before = ReadBoard();
  for (int slot = 0; slot < BoardManager::BLOCKS_AMOUNT; ++slot) {
    const Block& piece = *BoardManager::ins->blocks[slot];
    const auto squares = piece.Squares();
    for (int i = 0; i < kSide * kSide; ++i) {
      const Cell corner{i % kSide, i / kSide};
      // The end may equal the side: with a side of 8, a piece two wide fits at x 6 and is skipped
      // at x 7.
      if (glm::any(glm::greaterThan(corner + Cell(piece.size), Cell(kSide)))) continue;
      // Holds the piece alone until the overlap is tested, and only then the board with it.
      Filled after;
      for (const auto& square : squares) after[Index(corner + square.offset)] = true;
      if ((after & before).any()) continue;
      after |= before;
      // Comes before the rating, which judges the board that clearing leaves. Lines count squared,
      // so two at once bring 40 where two single ones bring 20. One line, 4 squares, 30 edges and
      // room for 20 shapes make 10 + 12 - 60 + 160 = 122.
      const int lines = ClearLines(after);
      // Large pieces go first, while there is room for them.
      const int worth = 10 * lines * lines + 3 * static_cast<int>(squares.size()) - 2 * Raggedness(after) +
                        kRoomWorth * ShapesWithRoom(after);
      moves.push_back({slot, corner, lines, worth});
    }
  }
  return moves;
}

void PlayToTheGoal(Player& player) {
  bool clearedTwo = false;
  player.BeginAction();
  // Goes on past the goal score until two lines have been cleared at once, so both pictures get
  // taken.
  while (GameManager::ins->score < kGoalScore || !clearedTwo) {
    player.Expect(!GameManager::ins->gameOver || LegalMoves().empty(), "a run that ends only when no piece fits");
    player.Expect(!GameManager::ins->gameOver, "300 points and a clear of two lines before the board fills");
    // max must not be given an empty list, so a legal move has to exist here.
    const Move move = std::ranges::max(LegalMoves(), {}, &Move::worth);
    const int before = GameManager::ins->score;
    // Leaves the finger down, so the preview can be looked at before the piece is dropped.
    Carry(player, move.slot, move.corner);
    if (move.lines > 1) player.LookAt("preview");
    player.Up();
    player.Wait(0.2f);
    if (move.lines > 1) player.Shot("clear");
    player.Wait(0.1f);
    // Tests both directions: a clear must raise the score, and a placing without one must leave
    // it.
    player.Expect((GameManager::ins->score > before) == (move.lines > 0), "points for lines alone");
    clearedTwo |= move.lines > 1;
  }
  player.EndAction();
}

}  // namespace

void StartPlaying(Player& player) {
  player.TapControl("Play");
  player.Wait(0.5f);
}

void Carry(Player& player, int slot, Vec2 corner) {
  const Block& piece = *BoardManager::ins->blocks[slot];
  const Camera& camera = *Camera::Main();
  player.Down(camera.WorldToScreen(piece.Owner().Position()));
  // Aims at the piece's centre: a piece of 2 by 1 with its corner at 2, 3 goes to 3, 3.5. This
  // takes a cell as one world unit and the piece's position as its middle.
  player.Glide(camera.WorldToScreen({corner + piece.size / 2.f, 0}), 0.35f);
}

void Place(Player& player, int slot, Vec2 corner) {
  Carry(player, slot, corner);
  player.Up();
  player.Wait(0.3f);
}

std::string Position() {
  // Puts the score as displayed, the tray and the colour of each tile into one string, so equal
  // strings mean an equal position. Empty cells are written too, which keeps a tile that moved
  // from going unnoticed.
  std::string seen = GameManager::ins->scoreText->text;
  for (const auto& piece : BoardManager::ins->blocks) seen += fmt::format(" #{}", piece->prefabIndex);
  for (const auto& column : BoardManager::ins->boardBlocks) {
    for (const auto& tile : column) seen += tile ? fmt::format(" {:06x}", tile->defaultColor.ToHex()) : " .";
  }
  return seen;
}

void PlayBot(Player& player) {
  player.Wait(0.3f);
  player.LookAt("title");
  player.TapControl("Settings");
  player.LookAt("settings");
  player.TapControl("Back");
  StartPlaying(player);
  PlayToTheGoal(player);

  player.TapControl("Pause");
  player.LookAt("pause");
  player.TapControl("Resume");
  player.Wait(0.5f);
  // Taken after the pause is over and before leaving, with no move in between.
  const std::string left = Position();
  player.Leave();
  player.Open("BoundlessTileGrid");
  StartPlaying(player);
  player.Expect(Position() == left, "the same board, tray and score after leaving");

  while (!GameManager::ins->gameOver) {
    // The worst moves fill the board soonest. min needs a move as well, so the game must have
    // declared its end within the wait in Place once nothing fits.
    const Move worst = std::ranges::min(LegalMoves(), {}, &Move::worth);
    Place(player, worst.slot, worst.corner);
  }
  player.Expect(LegalMoves().empty(), "a run that ends only when no piece fits");
  player.Shot("darkening");
  player.WaitForControl("PlayAgain");
  player.LookAt("game-over");
  player.TapControl("PlayAgain");
  StartPlaying(player);
  player.Expect(ReadBoard().none() && GameManager::ins->score == 0, "an empty board after the retry");
}

}  // namespace boundlesstilegrid
