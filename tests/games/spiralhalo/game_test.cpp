/*
 * Plays the ring game through its controls and, where play alone would be slow or uncertain, calls
 * the managers directly. A run is started with Start, steered by holding the thumb down, and ended
 * by a crash or a cleared level. The tests then compare the ring, the spawned rows, the score and
 * the stored preferences with the rules of the game. Several of them change public fields such as
 * the goal or the list of obstacles, and do so after the scene has been opened, because the
 * objects must exist first.
 */
#include "engine/frame/time.h"
#include "engine/render/model.h"
#include "engine/storage/preferences.h"
#include "games/spiralhalo/audio_manager.h"
#include "games/spiralhalo/layout/tuning.h"
#include "games/spiralhalo/level_manager.h"
#include "games/spiralhalo/obstacle.h"
#include "games/spiralhalo/pipe.h"
#include "games/spiralhalo/saved.h"
#include "games/spiralhalo/score_manager.h"
#include "games/spiralhalo/spawner.h"
#include "tests/bots/spiralhalo_bot.h"
#include "tests/support/test_player.h"

namespace spiralhalo {
namespace {

using namespace engine;
using namespace SpiralHalo;
using playtest::TestPlayer;

int Reports(TestPlayer& player) { return player.App().CountCalls(R"("SpiralHalo" "Score: ")"); }
float Height() { return Ring().Owner().Position().y; }

// Starts a run and leaves the thumb down; the 0.4 s let the ring close fully, and a caller that
// wants it wide again must lift the thumb.
void Hug(TestPlayer& player) {
  player.TapControl("Start");
  player.Down(kThumb);
  player.Wait(0.4f);
}

void WaitForDeath(TestPlayer& player) {
  player.WaitUntil(
      "a death", [] { return Game().gameIsOver; }, 120);
}

bool AllBeadsWear(int look) {
  const auto rows = FindAll<Obstacle>();
  const auto wears = [look](const auto& row) {
    return row->Owner().Child(0)->template Get<Model>()->mesh == row->skins[look];
  };
  // With no rows at all, all_of would be true, so the emptiness check keeps the answer from
  // meaning nothing.
  return !rows.empty() && std::ranges::all_of(rows, wears);
}

TEST(SpiralHalo, AnUntouchedRingWaitsThenScoresNothingAndEachDeathReportsOnce) {
  TestPlayer player("SpiralHalo");
  player.Wait(30);
  EXPECT_EQ(Height(), tuning::kWaitingHeight);

  player.TapControl("Start");
  WaitForDeath(player);
  // The ring is already dead, so this second crash must not add a report.
  Ring().Crash();
  EXPECT_EQ(ScoreManager::instance->score, 0);
  EXPECT_EQ(Reports(player), 1);

  player.Wait(2);
  player.TapControl("Revive");
  WaitForDeath(player);
  player.WaitForControl("PlayAgain");
  // The run that went on after the revive reports its own death, which makes two. The revive is
  // spent by then.
  EXPECT_EQ(Reports(player), 2);
  EXPECT_FALSE(player.CanTap("Revive"));
}

TEST(SpiralHalo, OnlyAHuggingRingDiesAndOnlyOnAWiderPiece) {
  struct Case {
    bool hugs;
    float step;
    bool dies;
  };
  // The first entry names its type so that the list can be deduced; the others follow it. A
  // hugging ring dies on a piece 0.5 wider, but not on one of equal or smaller width, and an open
  // ring survives even a piece 2 wider.
  for (const auto [hugs, step, dies] :
       {Case{true, 0.5f, true}, {true, 0, false}, {true, -0.5f, false}, {false, 2, false}}) {
    TestPlayer player("SpiralHalo");
    Hug(player);
    EXPECT_FLOAT_EQ(Ring().Width(), 1.68f);
    if (!hugs) {
      player.Up();
      player.Wait(0.3f);
      EXPECT_EQ(Ring().Width(), Ring().maxScale);
    }
    const float next = Ring().minScale + step;
    Ring().SetMinScale(next);
    EXPECT_EQ(Game().gameIsOver, dies);
    // The new width is taken over in the fatal case as well.
    EXPECT_EQ(Ring().minScale, next);
  }
}

TEST(SpiralHalo, AClearedLevelStaysClearedAndIsStoredByNextLevel) {
  TestPlayer player("SpiralHalo");
  player.TapControl("Start");
  Climb(player);
  EXPECT_GE(ScoreManager::instance->score, Find<LevelManager>()->tempGoal);
  // A climb passes many pieces, so old pipes have to be removed along the way to stay within two.
  EXPECT_LE(FindAll<Pipe>().size(), 2u);

  // Once the level is cleared, a crash must not turn the win into a loss.
  Ring().Crash();
  player.Wait(5);
  EXPECT_FALSE(Game().gameIsOver);
  EXPECT_EQ(Reports(player), 0);
  // Clearing alone stores nothing; the next level is written when NextLevel is tapped.
  EXPECT_EQ(saved::Level(), 1);
  player.TapControl("NextLevel");
  EXPECT_EQ(prefs::GetInt("Level"), 2);
}

TEST(SpiralHalo, AnyPieceCanFollowAnyOther) {
  TestPlayer player("SpiralHalo");
  player.TapControl("Start");
  player.Step();
  // An unreachable goal keeps the score from ending the level before all pairs are laid.
  Find<LevelManager>()->tempGoal = std::numeric_limits<int>::max();

  // An order in which every pair occurs, laid by a single template.
  Spawner& spawner = *Find<Spawner>();
  const auto pieces = spawner.obstacles;
  std::vector<std::size_t> order;
  // For three pieces this gives 0, 0 1 0 2, 1, 1 2, 2, 0. Its ten entries hold all nine ordered
  // pairs, equal ones included. The list is used from the back, and read backwards it still holds
  // them all.
  for (std::size_t first = 0; first < pieces.size(); ++first) {
    order.push_back(first);
    for (std::size_t second = first + 1; second < pieces.size(); ++second) order.insert(order.end(), {first, second});
  }
  order.push_back(0);
  spawner.obstacles = {[&](Object& piece) {
    pieces[order.back()](piece);
    order.pop_back();
    // The spawner is told that the goal is reached only with the last piece, so the level can be
    // cleared only after the whole order has been laid.
    spawner.scoreReached = order.empty();
  }};

  Climb(player);
  EXPECT_TRUE(Game().levelIsCleared && order.empty()) << order.size() << " pieces were left";
}

TEST(SpiralHalo, PointsByTheSecondStopWithTheRun) {
  TestPlayer player("SpiralHalo");
  ScoreManager::instance->IncrementScoreContinously();
  player.Wait(2.5f);
  // Three points within 2.5 s mean that the first comes at once and the others after 1 s and 2 s.
  EXPECT_EQ(Game().highScoreText->text, "BEST 3");
  Game().EndPanelActivation();
  player.Wait(2);
  // Two more seconds pass after the end panel and must add nothing.
  EXPECT_EQ(ScoreManager::instance->score, 3);
}

TEST(SpiralHalo, TheBarFillsAtItsGoalEvenAGoalOfNothing) {
  for (const int goal : {0, 10}) {
    TestPlayer player("SpiralHalo");
    LevelManager& level = *Find<LevelManager>();
    level.tempGoal = goal;
    while (!Find<Spawner>()->scoreReached) level.UpdateGoalFillAmout();
    // A goal of 0 still takes one point to reach, and the fill must then be exactly 1, with no
    // division by zero spoiling it.
    EXPECT_EQ(level.tempScore, std::max(goal, 1));
    EXPECT_EQ(level.levelBarImage->fill, 1);
  }
}

TEST(SpiralHalo, PauseFreezesTheRingAndEveryWayOutThawsIt) {
  TestPlayer player("SpiralHalo");
  // Resume comes last because it goes on with the run, whereas the other two must lead back to a
  // Start button for the next round.
  for (const char* wayOut : {"Restart", "Home", "Resume"}) {
    player.TapControl("Start");
    player.TapControl("Pause");
    player.Step();
    const float height = Height();
    player.Wait(1);
    EXPECT_EQ(Height(), height);
    player.TapControl(wayOut);
    EXPECT_EQ(time::Scale(), 1) << wayOut;
  }
}

TEST(SpiralHalo, ASkinIsPaidForOnceAndOnlyIfAffordable) {
  // The tokens are exactly the price of the second skin, so they also test that an equal amount is
  // enough.
  TestPlayer player("SpiralHalo", {.stored = {{"Token", tuning::kSkinPrices[1]}}});
  player.TapControl("Skins");
  player.TapControl("Skin3");
  EXPECT_TRUE(Find<AudioManager>()->notEnoughTokenSound->IsPlaying());
  EXPECT_TRUE(AllBeadsWear(0));

  // The first tap pays and leaves 0 tokens. Going back to the first skin and then to the second
  // again must work with that 0.
  for (const int look : {1, 0, 1}) {
    player.TapControl("Skin" + std::to_string(look + 1));
    EXPECT_TRUE(AllBeadsWear(look));
    EXPECT_EQ(prefs::GetInt("Token"), 0);
  }
  EXPECT_EQ(prefs::GetInt("Skin2Unlocked"), 1);
  EXPECT_FALSE(prefs::Has("Skin3Unlocked"));
}

TEST(SpiralHalo, TheSoundSwitchSilencesMusicAndEffects) {
  TestPlayer player("SpiralHalo");
  AudioManager& audio = *Find<AudioManager>();
  EXPECT_TRUE(audio.backgroundMusic->IsPlaying());
  player.TapControl("Sound");
  audio.TokenSound();
  EXPECT_FALSE(audio.backgroundMusic->IsPlaying() || audio.tokenSound->IsPlaying());
  // A stored 1 means that the sound is off.
  EXPECT_EQ(prefs::GetInt("Audio"), 1);
  player.TapControl("Sound");
  EXPECT_TRUE(audio.backgroundMusic->IsPlaying());
}

TEST(SpiralHalo, GarbageReadsAsTheDefaults) {
  // The largest int is tried as well as a negative one, since a level or balance that high must
  // also be refused, not just clamped at zero.
  for (const prefs::Value& junk : {prefs::Value(-7), prefs::Value(2147483647), prefs::Value("junk")}) {
    TestPlayer player("SpiralHalo", {.stored = {{"Level", junk}, {"Token", junk}, {"Skin", junk}}});
    Hug(player);
    EXPECT_EQ(Find<LevelManager>()->tempLevel, 1);
    EXPECT_EQ(ScoreManager::instance->tokenText->text, "0");
    EXPECT_TRUE(AllBeadsWear(0));
  }
}

}  // namespace
}  // namespace spiralhalo
