/*
 * Gives the Puddle Hop tests direct access to the running game's singletons, and a player who can
 * set up a track, move the ball and lose a run. The accessors dereference the instance pointers
 * unchecked at each call, so the scene must already be loaded. A landing is recognised by a change
 * of score, so whatever is to affect it has to be done before the wait begins.
 */
#pragma once

#include "games/puddlehop/run/player_controller.h"
#include "games/puddlehop/run/score_manager.h"
#include "games/puddlehop/store/coin_manager.h"
#include "tests/bots/puddlehop_bot.h"
#include "tests/support/test_player.h"

namespace PuddleHop {

inline GameManager& Game() { return *GameManager::Instance; }
inline engine::Object& Ball() { return PlayerController::Instance->Owner(); }
inline int Score() { return ScoreManager::Instance->Score(); }
inline int Coins() { return CoinManager::Instance->Coins(); }

// Someone at Puddle Hop's title screen.
class Visitor : public playtest::TestPlayer {
 public:
  explicit Visitor(engine::prefs::Values stored = {}, std::uint64_t seed = 1)
      : TestPlayer("PuddleHop", {.seed = seed, .stored = std::move(stored)}) {}

  // On a track that only ever has that band: by default, a bare straight line.
  void PlayOn(MovingPlatformConfig band = {}) {
    // With the largest int as its upper score, this single band stays in force however high the
    // score climbs.
    band.MaxScore = std::numeric_limits<int>::max();
    Game().movingPlatformConfig = {band};
    TapControl("Play");
  }

  // Returns what the landing paid.
  int WaitForLanding() {
    const int before = Score();
    WaitUntil("a landing", [before] { return Score() != before; });
    return Score() - before;
  }

  void WaitForState(GameState state) {
    WaitUntil(
        "the run to change state", [state] { return Game().GameState() == state; }, 20);
  }

  // Height and distance are kept, so the hop goes on from where it was and just its landing point
  // shifts sideways.
  void PlaceBall(float x) const { Ball().Teleport({x, Ball().Position().y, Ball().Position().z}); }

  // Five units to the side is off the bare track, so the next landing misses. Declining the revive
  // then leads to the result.
  void LoseARun() {
    PlayOn();
    PlaceBall(5);
    TapControl("Decline");
    WaitForControl("PlayAgain");
  }
};

}  // namespace PuddleHop
