/*
 * Plays the dice game by merging random chains of three until the board offers none. ChainsOfThree
 * reads the board anew for every move, and Merge drags through the chosen dice and returns only
 * when the board is full again, so the next search never sees a half-filled one. The choices come
 * from a generator with a fixed seed. PlayBot repeats the run until one reaches both the score and
 * the pips, and checks the report and the fresh board each time.
 */
#include "tests/bots/pipmeld_bot.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "games/pipmeld/run/score.h"
#include "hub/core/language/tr.h"

namespace pipmeld {

using namespace engine;
using playtest::Player;

namespace {

constexpr int kGoalScore = 150;
constexpr int kGoalPips = 5;
constexpr int kMostRuns = 3;

std::vector<Die> DiceOnBoard() {
  auto dice = FindAll<PipMeld::DiceGameTile>();
  std::erase_if(dice, [](const Die& die) { return die->IsDestroyed(); });
  return dice;
}

bool Joins(const Die& a, const Die& b) {
  // The larger of the two gaps decides, so diagonal neighbours join as well: a gap of (1, 1)
  // passes and (2, 0) does not.
  const Vec2 gap = glm::abs(a->Owner().Position2D() - b->Owner().Position2D());
  return a != b && a->CurrentLevel() == b->CurrentLevel() && std::max(gap.x, gap.y) < 1.5f;
}

std::vector<std::vector<Die>> ChainsOfThree() {
  const auto dice = DiceOnBoard();
  std::vector<std::vector<Die>> chains;
  // Builds each chain outwards from its middle die. The ends need not touch each other, and every
  // chain turns up twice, once from either end.
  for (const Die& middle : dice) {
    for (const Die& first : dice) {
      if (!Joins(first, middle)) continue;
      for (const Die& last : dice) {
        if (last != first && Joins(middle, last)) chains.push_back({first, middle, last});
      }
    }
  }
  return chains;
}

int MostPips() {
  int most = 0;
  // Levels start at 0, so a die of level 4 shows five pips. An empty board gives 0.
  for (const Die& die : DiceOnBoard()) most = std::max(most, die->CurrentLevel() + 1);
  return most;
}

// Plays any chain until there is none, and says whether the goal was reached on the way.
bool PlayRun(Player& player, Dice& whim) {
  int pips = 0;
  player.BeginAction();
  for (auto chains = ChainsOfThree(); !chains.empty(); chains = ChainsOfThree()) {
    Merge(player, whim.Pick(chains));
    // The best so far is kept, as a later merge may use up the highest die.
    pips = std::max(pips, MostPips());
  }
  player.EndAction();
  player.Shot("no-moves");
  player.WaitForControl("PlayAgain");
  // Has to be read before PlayAgain is tapped, which sets the score back to 0.
  return PipMeld::Score::Get() >= kGoalScore && pips >= kGoalPips;
}

}  // namespace

void StartRun(Player& player) {
  player.TapControl("Play");
  player.WaitFor<PipMeld::DiceGameTile>();
  player.LookAt("fresh-board");
}

Vec2 OnScreen(const Object& object) { return Camera::Main()->WorldToScreen(object.Position()); }

void Merge(Player& player, const std::vector<Die>& chain) {
  const int before = PipMeld::Score::Get();
  const std::size_t cells = DiceOnBoard().size();
  player.Down(OnScreen(chain.front()->Owner()));
  for (const Die& die : chain) player.Glide(OnScreen(die->Owner()), 0.12f);
  if (before >= kGoalScore) player.Shot("drag");
  player.Up();

  player.Expect(PipMeld::Score::Get() > before, "the chain to score");
  // The pop has to be awaited first: until the dice are gone the count still equals the old one,
  // and the wait for the refill would pass at once.
  player.WaitUntil("the dice to pop", [&] { return chain.front()->IsDestroyed(); });
  player.WaitUntil("the board to refill", [&] { return DiceOnBoard().size() == cells; });
  player.Wait(0.3f);
}

void PlayBot(Player& player) {
  player.Wait(0.7f);
  player.LookAt("title");
  StartRun(player);

  // Made once, outside the loop, so that a second run goes on with the sequence instead of
  // repeating the first run's choices.
  Dice whim(1);
  bool reached = false;
  for (int run = 0; run < kMostRuns && !reached; ++run) {
    // Clears away the calls made so far, so that the single report counted below belongs to this
    // run.
    player.App().TakeCalls();
    reached = PlayRun(player, whim);
    player.LookAt("game-over");
    player.Expect(player.App().CountCalls("analytics event") == 1, "one report of the run");
    if (run == 0) player.Expect(player.Sees(hub::Tr("PIPMELD_NEW_HIGHSCORE")), "a first run to be a record");
    player.TapControl("PlayAgain");
    player.Wait(1);
    player.Expect(PipMeld::Score::Get() == 0 && MostPips() == 1, "a fresh board");
  }
  player.Expect(reached, "a run with 150 points and a die of five pips");
}

}  // namespace pipmeld
