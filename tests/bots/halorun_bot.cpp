/*
 * Plays the ring game greedily: for each piece it imagines the drop on every open dot, rates the
 * outcome and carries the piece to the best one. PlayRun repeats this until the game is over and
 * notes in Feats what was achieved. The feats add up over several runs, so the score goal and the
 * swap may come from different ones. WaitForPiece has to come before each move, since a piece can
 * only be picked up once it rests at home.
 */
#include "tests/bots/halorun_bot.h"

#include <set>

#include "engine/render/camera.h"

namespace halorun {

using namespace engine;
using namespace HaloRun;
using playtest::Player;

namespace {

constexpr int kGoalScore = 200;
constexpr int kGoalCombo = 3;
constexpr int kMostRuns = 5;

using Board = std::array<std::multiset<int>, 9>;  // the colours on each dot

struct Feats {
  bool scored = false;
  bool earnedCoin = false;
  bool swapped = false;
};

// A copy of the colours as they would lie right after the drop, before anything clears. The game
// itself is not touched.
Board BoardAfterDropOn(const GameManager& game, int target) {
  Board board;
  for (const auto& dot : game.dotManager->dots) {
    for (const auto& ring : RingsOn(dot->Owner())) board[dot->dotIndex].insert(ring->colorIndex);
  }
  for (const auto& ring : RingsOn(*game.randomPoint)) board[target].insert(ring->colorIndex);
  return board;
}

// The rings that the drop would clear, and then the pairs of one colour on lines that can still be completed.
std::pair<int, int> Worth(const GameManager& game, int target) {
  const Board board = BoardAfterDropOn(game, target);
  // A set, so that a dot lying on two full lines has its rings counted once.
  std::set<std::pair<int, int>> cleared;
  int pairs = 0;
  for (int color = 0; color < game.initialColorNumber; ++color) {
    const auto has = [&](int dot) { return board[dot].contains(color); };
    if (board[target].count(color) == 3) cleared.emplace(target, color);
    for (const auto& line : DotManager::kLines) {
      const auto count = std::ranges::count_if(line, has);
      for (const int dot : line) {
        if (count == 3) cleared.emplace(dot, color);
        // Adds one when two dots of a line have the colour and the third lacks it but has room. A
        // third dot with two rings of other colours counts; one with three does not.
        pairs += count == 2 && !has(dot) && board[dot].size() < 3;
      }
    }
  }
  int rings = 0;
  for (const auto& [dot, color] : cleared) rings += static_cast<int>(board[dot].count(color));
  // Pairs compare by their first member, so {1, 0} beats {0, 9}: potential only decides between
  // drops that clear equally many rings.
  return {rings, pairs};
}

int BestDot(const GameManager& game) {
  std::vector<int> open;
  for (const auto& dot : game.dotManager->dots) {
    if (game.AllowDrop(*dot)) open.push_back(dot->dotIndex);
  }
  // Needs at least one open dot, as there is no maximum of an empty range. Among equals the first
  // in the list wins.
  return std::ranges::max(open, {}, [&](int dot) { return Worth(game, dot); });
}

void Swap(Player& player) {
  const int coins = CoinManager::Instance->Coins();
  player.TapControl("ChangeRing");
  player.Expect(CoinManager::Instance->Coins() == coins - 1, "a swap to cost a coin");
  WaitForPiece(player);
}

void PlayRun(Player& player, Feats& feats) {
  const auto game = Find<GameManager>();
  int longestCombo = 0;
  player.BeginAction();
  for (WaitForPiece(player); !game->gameOver; WaitForPiece(player)) {
    // Happens once over all runs. The coin is tested first, so the exchange marks the swap as done
    // only when there is a coin to pay for it.
    if (feats.earnedCoin && !std::exchange(feats.swapped, true)) Swap(player);
    const int coins = CoinManager::Instance->Coins();
    CarryTo(player, BestDot(*game));
    player.Up();
    player.Wait(0.3f);
    if (game->combo > 1) player.Shot("combo");
    longestCombo = std::max(longestCombo, game->combo);
    feats.earnedCoin |= CoinManager::Instance->Coins() > coins;
  }
  player.EndAction();
  // Both goals have to be met in the same run, but once met they stay met.
  feats.scored |= ScoreManager::Instance->Score() >= kGoalScore && longestCombo >= kGoalCombo;
}

void LookAround(Player& player) {
  player.LookAt("start");
  player.TapControl("Pause");
  player.LookAt("pause");
  player.TapControl("Settings");
  player.LookAt("settings");
  player.TapControl("Close");
  player.TapControl("Resume");
}

}  // namespace

void WaitForPiece(Player& player) {
  const auto game = player.WaitFor<GameManager>();
  // Also returns when the run has ended and no piece will come, so a caller has to check gameOver
  // before it moves.
  player.WaitUntil("a piece", [&] { return game->HasRestingPiece() || game->gameOver; });
}

void CarryTo(Player& player, int dot) {
  const auto game = Find<GameManager>();
  player.Down(Camera::Main()->WorldToScreen(game->randomPoint->Position()));
  // Leaves the finger down, and the caller lets go. BestDot hands over a dotIndex, so the dots
  // have to stand in the list in that order.
  player.Glide(Camera::Main()->WorldToScreen(game->dotManager->dots[dot]->Owner().Position()), 0.25f);
}

void PlayBot(Player& player) {
  LookAround(player);
  Feats feats;
  for (int run = 0; run < kMostRuns && !(feats.scored && feats.swapped); ++run) {
    PlayRun(player, feats);
    player.WaitForControl("PlayAgain");
    player.LookAt("game-over");
    player.TapControl("Review");
    player.LookAt("review");
    player.TapControl("Review");
    player.TapControl("PlayAgain");
    player.Wait(0.5f);
    player.Expect(ScoreManager::Instance->Score() == 0 && !Find<GameManager>()->gameOver, "a new run");
  }
  player.Expect(feats.scored, "200 points with a combo of 3 in one of five runs");
  player.Expect(feats.swapped, "a coin earned and a piece swapped");
}

}  // namespace halorun
