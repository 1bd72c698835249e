/*
 * Steers the ring with one decision per pass: finger down or finger up, from what lies within a
 * short window around it. Climb applies that decision until the run ends, cleared or not, and its
 * callers check which. PlayBot clears levels until it can afford a skin, buys it, then lets an
 * untouched ring break to try the revive.
 */
#include "tests/bots/spiralhalo_bot.h"

#include <algorithm>

#include "games/spiralhalo/layout/tuning.h"
#include "games/spiralhalo/names.h"
#include "games/spiralhalo/pipe.h"
#include "games/spiralhalo/saved.h"

namespace spiralhalo {

using namespace engine;
using namespace SpiralHalo;
using playtest::Player;

namespace {

constexpr float kLookAhead = 1.7f;
constexpr float kLookBehind = 0.45f;

bool IsNear(const Handle<Object>& object) {
  // The window reaches further up than down: something 1.5 above the ring counts, while something
  // 0.5 below is already behind it.
  const float above = object->Position().y - Ring().Owner().Position().y;
  return above > -kLookBehind && above < kLookAhead;
}

bool IsAnyNear(std::string_view kind) { return std::ranges::any_of(FindAllTagged(kind), IsNear); }

bool IsStepNear() {
  return std::ranges::any_of(
      FindAll<Pipe>(), [](const auto& pipe) { return IsNear(pipe->Owner()) && pipe->RingWidth() > Ring().minScale; });
}

bool ShouldHold() {
  // Outside obstacles come first: one of them nearby means holding even if a token or another
  // obstacle is near as well.
  if (IsAnyNear(tag::kOutsideObstacle)) return true;
  return !IsAnyNear(tag::kObstacle) && !IsStepNear() && !IsAnyNear(tag::kToken);
}

void ClearLevel(Player& player) {
  Climb(player);
  player.Expect(Game().levelIsCleared, "the level to be cleared");
  player.Wait(0.5f);
  player.LookAt("cleared");
  player.TapControl("NextLevel");
}

void DieAndRevive(Player& player) {
  player.WaitUntil(
      "the untouched ring to hit a hoop", [] { return Game().gameIsOver; }, 120);
  player.Wait(0.25f);
  player.Shot("shattered");
  player.LookAt("end");
  player.TapControl("Revive");
  player.Expect(Game().IsRunOn(), "the run to go on");
}

}  // namespace

void Climb(Player& player) {
  player.BeginAction();
  while (Game().IsRunOn()) {
    const bool hold = ShouldHold();
    // The finger changes only when the decision does; otherwise a frame passes with it as it is.
    if (hold == player.IsDown()) {
      player.Step();
    } else if (hold) {
      player.Down(kThumb);
    } else {
      player.Up();
    }
  }
  player.EndAction();
  // The run can end in mid-hold, and a finger left down would carry over into the menus.
  if (player.IsDown()) player.Up();
}

void PlayBot(Player& player) {
  player.Wait(30);
  player.LookAt("start");
  // Both conditions must be met, so levels go on being cleared past the fourth if tokens are still
  // short of the price at index 1, which is Skin2's.
  while (saved::Level() < 4 || saved::Tokens() < tuning::kSkinPrices[1]) {
    player.TapControl("Start");
    ClearLevel(player);
  }

  player.TapControl("Skins");
  player.LookAt("skins");
  player.TapControl("Skin2");
  player.Expect(saved::IsUnlocked(1) && saved::Look() == 1, "the second skin to be bought");
  player.TapControl("Skin3");
  player.LookAt("bought");
  player.TapControl("SkinsBack");

  player.TapControl("Start");
  player.TapControl("Pause");
  player.LookAt("paused");
  player.TapControl("Resume");
  // The revived run is still on here, which ClearLevel needs: Climb returns at once if no run is
  // on.
  DieAndRevive(player);
  ClearLevel(player);
}

}  // namespace spiralhalo
