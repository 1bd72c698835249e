/*
 * Checks the pouring game from its level tables up to its menus, with a simulated player that taps
 * tubes and controls. A case either loads a rack of its own through Start or walks there through
 * the menu, then compares the tubes with an expected rack, in which the last number of a tube is
 * its top unit. Scenes and panels change over several frames, so a case has to wait for the scene
 * it needs before it acts. Progress and sound settings are seeded through the player's stored
 * values and read back from the preferences.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "games/flaskpour/layout/tuning.h"
#include "games/flaskpour/levels/resource_manager.h"
#include "games/flaskpour/menus/game_manager.h"
#include "games/flaskpour/menus/menu_panels.h"
#include "games/flaskpour/menus/shared_panels.h"
#include "games/flaskpour/toolbox/audio_manager.h"
#include "games/flaskpour/toolbox/linq_extensions.h"
#include "games/flaskpour/toolbox/value_extensions.h"
#include "hub/core/registry/save_load_system.h"
#include "tests/bots/flaskpour_bot.h"
#include "tests/support/test_player.h"

namespace flaskpour {

using namespace engine;

namespace {

using flask_levels::Rack;
using playtest::TestPlayer;

Holder& TubeAt(std::size_t index) { return *LevelManager::Instance->Holders().at(index); }
bool IsWon() { return LevelManager::Instance->CurrentState() == LevelManager::State::Over; }

void Start(TestPlayer& player, const LoadGameData& data) {
  // A load requested while another is under way is ignored, so the start scene and any covering
  // panel must be gone before the level is asked for.
  player.WaitUntil("the panels to go",
                   [] { return scenes::ActiveName() != "FlaskPour" && !SharedUIManager::CoversScene(); });
  GameManager::LoadGame(data, false);
  player.Step(2);
}

// Racks are loaded as level 1 of the easy mode, so winning one counts as progress there.
void Start(TestPlayer& player, const Rack& rack) {
  Level level{.no = 1};
  for (const auto& tube : rack) level.map.push_back({tube});
  Start(player, LoadGameData{GameMode::Easy, level});
}

TEST(FlaskPour, EveryShippedLevelIsWellFormedAndCanBeWon) {
  TestPlayer player("FlaskPour");
  for (const GameMode mode : kGameModes) {
    ASSERT_EQ(ResourceManager::GetLevels(mode).size(), 60u);
    int no = 0;
    for (const Level& level : ResourceManager::GetLevels(mode)) {
      SCOPED_TRACE(fmt::format("{} {}", NameOf(mode), ++no));
      ASSERT_EQ(level.no, no);
      // Counts the units of each colour over the whole level. A colour may have fewer than the
      // four that fill a tube, but not more, and at() throws for a number without a liquid colour.
      std::array<int, tuning::kLiquidColors.size()> units{};
      for (const LevelColumn& column : level.map) {
        ASSERT_LE(column.values.size(), 4u);
        for (const int colour : column) ASSERT_LE(++units.at(colour), 4);
      }

      Start(player, LoadGameData{mode, level});
      const auto solution = flask_levels::Solve(ReadRack());
      ASSERT_TRUE(solution && !solution->empty());
      // The solver's moves are applied straight to the tubes, without the pouring animation.
      // Checking for a win before each move shows that the level is not over until the last one,
      // and CanPourInto holds the solver to the game's own rules.
      for (const auto [from, to] : *solution) {
        LevelManager::Instance->CheckAndGameOver();
        ASSERT_FALSE(IsWon());
        ASSERT_TRUE(TubeAt(from).CanPourInto(TubeAt(to)));
        TubeAt(from).HandOver(TubeAt(to), TubeAt(from).PortionFor(TubeAt(to)).value);
      }
      LevelManager::Instance->CheckAndGameOver();
      ASSERT_TRUE(IsWon());
    }
  }
  // Three modes of 60 levels, each counted once.
  EXPECT_EQ(hub::Registry().GetActiveGameBestScore(), 180);
}

TEST(FlaskPour, TapsLiftPutDownAndMoveTheSelection) {
  TestPlayer player("FlaskPour");
  const Rack rack = {{1, 0}, {0, 1}, {1, 1, 0, 0}, {}};
  // Tube 3 is empty and cannot be lifted, and a second tap on tube 0 puts it down. With tube 1
  // lifted, a tap on tube 0 moves the selection because their top colours differ, 1 against 0.
  // Tube 2 then has the same top colour as tube 0 but is full, so the selection moves again
  // instead of pouring.
  Start(player, rack);
  // The tube tapped, and the one lifted afterwards.
  for (const auto& [tapped, lifted] : {std::pair{3, -1}, {0, 0}, {0, -1}, {1, 1}, {0, 0}, {2, 2}}) {
    TapTube(player, tapped);
    player.Wait(0.25f);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(TubeAt(i).IsPending(), i == lifted);
      EXPECT_NEAR(TubeAt(i).Owner().Position().y - TubeAt(i).OriginalPoint().y, i == lifted ? 0.5f : 0, 1e-4f);
    }
  }
  // A long idle time must neither change the rack nor report a level.
  player.Wait(60);
  EXPECT_EQ(ReadRack(), rack);
  EXPECT_EQ(player.App().CountCalls("Level: "), 0);
}

TEST(FlaskPour, PoursMoveWhatFitsAndUndoTakesThemBack) {
  TestPlayer player("FlaskPour");
  const Rack start = {{1, 0, 0, 0}, {1, 1, 0}, {}};
  const Rack topped = {{1, 0, 0}, {1, 1, 0, 0}, {}};
  Start(player, start);
  // Tube 0 has three units of colour 0 on top, but tube 1 has room for one, so only one moves.
  MakePour(player, {0, 1});
  EXPECT_EQ(ReadRack(), topped);

  // The taps on 0 and 2 start a pour of two units, and the tap on 1 and the Undo follow without a
  // wait. The pour must still complete and tube 1 must not stay lifted.
  TapTube(player, 0);
  TapTube(player, 2);
  TapTube(player, 1);
  player.TapControl("Undo");
  player.Wait(2.3f);
  EXPECT_FALSE(TubeAt(1).IsPending());
  EXPECT_EQ(ReadRack(), (Rack{{1}, {1, 1, 0, 0}, {0, 0}}));

  // With no pour running, the same button puts the lifted tube down and takes the last pour back
  // in one go.
  TapTube(player, 2);
  player.TapControl("Undo");
  EXPECT_EQ(ReadRack(), topped);
  EXPECT_FALSE(TubeAt(2).IsPending());
  player.TapControl("Undo");
  EXPECT_EQ(ReadRack(), start);
  EXPECT_FALSE(LevelManager::Instance->HaveUndo());

  MakePour(player, {0, 2});
  player.TapControl("Restart");
  player.Step(2);
  EXPECT_EQ(ReadRack(), start);
}

TEST(FlaskPour, UnfilledTubesWinAndReplaysReportWithoutCounting) {
  TestPlayer player("FlaskPour");
  for (int round = 1; round <= 2; ++round) {
    // Colour 0 is split over two tubes, so the level is not won at the start. Joining the two
    // units wins it, although no tube is full.
    Start(player, Rack{{0}, {0}, {1}});
    SolveLevel(player);
    EXPECT_TRUE(player.Sees(" Level 1"));
    EXPECT_EQ(player.App().CountCalls("Level: "), round);
    EXPECT_EQ(hub::Registry().GetActiveGameBestScore(), 1);
    player.TapControl("Home");
    WaitForScene(player, kMenuScene);
  }
}

TEST(FlaskPour, ContinueAfterTheLastLevelLeadsToTheMenu) {
  TestPlayer player("FlaskPour", {.stored = {{"Easy_Level_Complete", 59}}});
  OpenLevel(player, GameMode::Easy, 60);
  SolveLevel(player);
  player.TapControl("Continue");
  WaitForScene(player, kMenuScene);
  EXPECT_EQ(prefs::GetInt("Easy_Level_Complete"), 60);
  // Number 0 means that no level is left to play in this mode.
  EXPECT_EQ(ResourceManager::GetLevel(GameMode::Easy).no, 0);
}

TEST(FlaskPour, SevenTubesStandInTwoCentredRows) {
  TestPlayer player("FlaskPour");
  Start(player, Rack(7, {0}));
  // Four tubes stand in the first row at -1.5 to 1.5 spacings and three in the second at -1 to 1.
  // The view reaches one spacing beyond the outermost tube: 1.5 + 1 = 2.5.
  EXPECT_NEAR(Camera::Main()->HalfView().x, 2.5f * tuning::kTubeSpacing, 1e-4f);
  EXPECT_FLOAT_EQ(TubeAt(0).OriginalPoint().x, -1.5f * tuning::kTubeSpacing);
  EXPECT_FLOAT_EQ(TubeAt(4).OriginalPoint().x, -tuning::kTubeSpacing);
  EXPECT_NEAR((TubeAt(3).OriginalPoint().y + TubeAt(4).OriginalPoint().y) / 2, tuning::kBoardCenter.y - 1, 1e-4f);
}

TEST(FlaskPour, ThePausePanelShieldsTheTubes) {
  TestPlayer player("FlaskPour");
  Start(player, Rack{{0, 1}, {1, 0}, {}});
  player.TapControl("Pause");
  TapTube(player, 0);
  EXPECT_FALSE(TubeAt(0).IsPending());
  player.TapControl("Resume");
  WaitForScene(player, kPlayScene);
  TapTube(player, 0);
  EXPECT_TRUE(TubeAt(0).IsPending());
}

TEST(FlaskPour, ThePourObeysTheSoundButton) {
  TestPlayer player("FlaskPour");
  for (const bool on : {true, false}) {
    Start(player, Rack{{0, 1}, {1, 0}, {}});
    if (!on) player.TapControl("Sound");
    TapTube(player, 0);
    TapTube(player, 2);
    // The sound belongs to the stream, so it is checked only once the tube has a receiver.
    player.WaitUntil("the stream", [] { return static_cast<bool>(TubeAt(0).Receiver()); });
    EXPECT_EQ(TubeAt(0)._audio->IsPlaying(), on);
  }
  EXPECT_EQ(prefs::GetInt("IsSoundEnable", 1), 0);
}

TEST(FlaskPour, LockedTilesAndSecondRequestsLoadNothing) {
  TestPlayer player("FlaskPour", {.stored = {{"Normal_Level_Complete", 2}}});
  player.TapControl("Play");
  player.TapControl("Normal");
  const auto tiles = player.WaitFor<LevelsPanel>()->Tiles();
  // Two levels are complete, so tile index 1 carries the mark, index 2 is open but unmarked, and
  // index 3 is still locked.
  EXPECT_TRUE(tiles[1]->_completeMark->IsActive());
  EXPECT_FALSE(tiles[2]->_completeMark->IsActive());
  player.TapControl(tiles[3]->Owner());
  EXPECT_FALSE(SharedUIManager::CoversScene());

  // These requests follow each other without a frame between them. The first one, for level 3,
  // must win over the other tile, the menu and the panel calls.
  tiles[2]->OnClick();
  tiles[0]->OnClick();
  GameManager::LoadMenu();
  SharedUIManager::LoadingPanel()->Show();
  SharedUIManager::PausePanel()->Hide();
  WaitForScene(player, kPlayScene);
  EXPECT_TRUE(player.Sees(" LEVEL\n 3"));
}

TEST(FlaskPour, AShorterTableHidesTheSurplusTiles) {
  TestPlayer player("FlaskPour");
  WaitForScene(player, kMenuScene);
  const auto easy = ResourceManager::Instance->_modeLvlAssets.front();
  // The old manager is destroyed at once so that its replacement, with only one level in the
  // second table, can take over as the instance.
  ResourceManager::Instance->Owner().DestroyNow();
  Spawn([&](Object& object) { object.Add<ResourceManager>()._modeLvlAssets = {easy, R"({"levels": [{"no": 1}]})"}; });

  LevelsPanel& grid = *UIManager_Menu::Instance->_levelsPanel;
  grid.Show(false);
  // Going from 60 to 1 must hide the surplus tiles, and going back must show them again.
  for (const auto& [mode, count] : {std::pair{GameMode::Easy, 60u}, {GameMode::Normal, 1u}, {GameMode::Easy, 60u}}) {
    grid.SetGameMode(mode);
    EXPECT_EQ(FindAll<LevelTileUI>().size(), count);
  }
}

TEST(FlaskPour, GarbageInTheStoreGivesSoundDefaults) {
  TestPlayer player("FlaskPour", {.stored = {{"Easy_Level_Complete", "junk"},
                                             {"Normal_Level_Complete", -7},
                                             {"Hard_Level_Complete", 2147483647},
                                             {"IsSoundEnable", "junk"}}});
  EXPECT_EQ(ResourceManager::GetLevel(GameMode::Easy).no, 1);
  EXPECT_EQ(ResourceManager::GetLevel(GameMode::Normal).no, 1);
  // The stored count is the largest int, so adding one to find the next level would overflow.
  EXPECT_FALSE(ResourceManager::IsLevelLocked(GameMode::Hard, 60));
  EXPECT_TRUE(AudioManager::IsSoundEnable());
}

TEST(FlaskPour, TheDialogAnswersOnceAndRefusesTooManyButtons) {
  TestPlayer player("FlaskPour");
  WaitForScene(player, kMenuScene);
  PopUpPanel& dialog = *SharedUIManager::PopUpPanel();
  std::vector<bool> answers;
  for (const char* button : {"Yes", "No"}) {
    dialog.ShowAsConfirmation("Title", "Sure?", [&](bool yes) { answers.push_back(yes); });
    player.TapControl(button);
    WaitForScene(player, kMenuScene);
  }
  EXPECT_EQ(answers, (std::vector{true, false}));
  // Three buttons are too many. The refusal must come before anything is written, so the old title
  // is still there afterwards.
  EXPECT_THROW(dialog.SetMViewModel({"Other", "", {{}, {}, {}}}), std::invalid_argument);
  EXPECT_EQ(dialog._titleTxt->text, "Title");
}

TEST(FlaskPour, RunnersReachTheirEndAndRemoveThemselves) {
  TestPlayer player("FlaskPour");
  WaitForScene(player, kMenuScene);
  std::vector<float> angles;
  int finished = 0;
  // Start and end are equal here, so the end is reported at once and the step callback must not
  // run.
  const Action count = [&] { ++finished; };
  SimpleCoroutine::Create().MoveTowards(
      1, 1, [](float) { ADD_FAILURE(); }, count, 2.f);
  EXPECT_EQ(finished, 1);
  // The short way from 350 to 10 leads up through 360, so the first angle lies above 350; the long
  // way would start below it. The last angle must be exactly 10, with no overshoot.
  SimpleCoroutine::Create().MoveTowardsAngle(
      350, 10, [&](float angle) { angles.push_back(angle); }, count, 40);
  player.Wait(0.6f);
  EXPECT_GT(angles.front(), 350);
  EXPECT_EQ(angles.back(), 10);
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(FindNamed("SimpleCoroutine"));
}

TEST(FlaskPour, ExtensionsHandleTheirEdges) {
  TestPlayer player("FlaskPour");
  const std::vector items = {1, 2, 3};
  EXPECT_TRUE(std::ranges::is_permutation(LinqExtensions::GetRandom(items, 3), items));
  EXPECT_THROW(LinqExtensions::GetRandom(items, 4), std::logic_error);
  // With a factor of 0 the choice falls on the first item.
  EXPECT_EQ(LinqExtensions::GetRandomWithReduceFactor(items, 0), 1);
  // Despite its name this goes towards zero: -278 becomes -270, not -280.
  EXPECT_EQ(PrimitiveExtensions::FloorTo(-278, 1), -270);

  bool atEnd = false;
  // The point projects to x = 5, beyond the vector's length of 2, so the result is held at its tip
  // and the flag is set.
  EXPECT_EQ(VectorExtensions::GetNearestPointToVector({2, 0, 0}, {5, 1, 0}, nullptr, &atEnd), Vec3(2, 0, 0));
  EXPECT_TRUE(atEnd);
}

}  // namespace

}  // namespace flaskpour
