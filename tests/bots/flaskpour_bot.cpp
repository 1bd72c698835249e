/*
 * Drives the pouring game through its real controls and checks what it stores at the end. ReadRack
 * turns the live holders into the solver's own form, and SolveLevel replays the solver's pours as
 * pairs of taps through MakePour. Both sides name a tube by its place in Holders(), so that order
 * has to stay the same while a level is played. PlayBot has to begin on the menu scene with no
 * levels stored, since its last checks compare exact totals.
 */
#include "tests/bots/flaskpour_bot.h"

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "games/flaskpour/menus/game_manager.h"
#include "games/flaskpour/menus/levels_panel.h"
#include "games/flaskpour/menus/shared_panels.h"
#include "hub/core/registry/save_load_system.h"

namespace flaskpour {

using namespace engine;

using playtest::Player;

flask_levels::Rack ReadRack() {
  flask_levels::Rack rack;
  for (const Handle<Holder>& holder : LevelManager::Instance->Holders()) {
    flask_levels::Tube& tube = rack.emplace_back();
    // The solver wants one entry for each unit: a liquid of value 2 in group 5 becomes 5, 5.
    for (const Handle<Liquid>& liquid : holder->Liquids())
      tube.insert(tube.end(), RoundToInt(liquid->Value()), liquid->GroupId());
  }
  return rack;
}

void WaitForScene(Player& player, std::string_view scene) {
  // The scene's name alone is not enough, because the shared panel may still cover it and be in
  // the way of a tap.
  player.WaitUntil(scene, [scene] { return scenes::ActiveName() == scene && !SharedUIManager::CoversScene(); });
}

void OpenLevel(Player& player, GameMode mode, int no) {
  WaitForScene(player, kMenuScene);
  player.LookAt("title");
  player.TapControl("Play");
  player.LookAt("difficulty");
  player.TapControl(NameOf(mode));
  player.LookAt(fmt::format("{}-grid", NameOf(mode)));
  // Levels count from 1 and tiles from 0, so level 1 is tile 0.
  player.TapControl(player.WaitFor<LevelsPanel>()->Tiles().at(no - 1)->Owner());
  WaitForScene(player, kPlayScene);
  player.LookAt(NameOf(mode));
}

void TapTube(Player& player, std::size_t index) {
  constexpr Vec3 kMiddle{0, 2, 0};
  player.Tap(Camera::Main()->WorldToScreen(LevelManager::Instance->Holders().at(index)->OriginalPoint() + kMiddle));
}

void MakePour(Player& player, flask_levels::Pour pour) {
  TapTube(player, pour.from);
  player.Wait(0.25f);
  player.Shot("lifted");
  TapTube(player, pour.to);
  player.Expect(LevelManager::Instance->IsTransfer(), "a pour to begin");
  player.Wait(1.05f);
  player.Shot(fmt::format("{}-pour", NameOf(LevelManager::Instance->GameMode())));
  // The next pour was planned for the rack that this one leaves behind, so it must not start
  // early.
  player.WaitUntil("the pour to end", [] { return !LevelManager::Instance->IsTransfer(); });
}

void SolveLevel(Player& player) {
  const auto solution = flask_levels::Solve(ReadRack());
  player.Expect(solution.has_value(), "the level to have a solution");
  player.BeginAction();
  for (const flask_levels::Pour pour : *solution) MakePour(player, pour);
  player.EndAction();
  player.WaitForControl("Continue");
  player.LookAt("complete");
}

void PlayBot(Player& player) {
  OpenLevel(player, GameMode::Easy, 1);
  for (int no = 1; no <= 3; ++no) {
    player.Expect(LevelManager::Instance->Level().no == no, "the next level");
    SolveLevel(player);
    // After the third level this opens a fourth, which is left unsolved through the pause panel,
    // so the stored count stays at 3.
    player.TapControl("Continue");
    WaitForScene(player, kPlayScene);
  }
  player.TapControl("Pause");
  player.LookAt("pause");
  player.TapControl("Home");

  for (const GameMode mode : {GameMode::Normal, GameMode::Hard}) {
    OpenLevel(player, mode, 1);
    SolveLevel(player);
    player.TapControl("Home");
  }
  WaitForScene(player, kMenuScene);

  player.Expect(prefs::GetInt("Easy_Level_Complete") == 3, "three easy levels stored");
  player.Expect(prefs::GetInt("Normal_Level_Complete") == 1, "one normal level stored");
  player.Expect(prefs::GetInt("Hard_Level_Complete") == 1, "one hard level stored");
  // Matches the levels solved above: 3 easy, 1 normal and 1 hard.
  player.Expect(hub::Registry().GetActiveGameBestScore() == 5, "a best score of 5");
}

}  // namespace flaskpour
