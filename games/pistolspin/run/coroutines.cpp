/*
 * Holds the two delayed steps of a run, the scene reload and the pistol's release after a pause.
 * Both are started by name, so a pending release can be stopped by the same name. The shared gun
 * handle is set by SpawnGun and emptied when the run ends.
 */
#include "games/pistolspin/run/coroutines.h"

#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "games/pistolspin/challenges/challenges.h"
#include "games/pistolspin/names.h"
#include "games/pistolspin/pistol/gun.h"
#include "games/pistolspin/run/main_menu.h"

namespace PistolSpin {

using namespace engine;

namespace {

constexpr float kRestartSeconds = 0.5f;
constexpr float kResumeSeconds = 1;

}  // namespace

void Coroutines::SpawnGun() { gun = FindTagged(tag::kGun); }

void Coroutines::AchieveChallenge(int achieve, int first, int second, int third) {
  // With thresholds 10, 20 and 30, a count of 20 gives needed 1, so 2 is stored only if exactly
  // one star is held.
  const std::array thresholds{first, second, third};
  const auto reached = std::ranges::find(thresholds, achieve);
  if (reached == thresholds.end()) return;
  const auto needed = static_cast<int>(reached - thresholds.begin());
  if (Challenges::ChosenStars() == needed) {
    prefs::SetInt(StarsKey(Challenges::gunNumber, Challenges::challengeNumber), needed + 1);
  }
  MainMenu::challengeGame->SetActive(true);
}

void Coroutines::EnableCoroutine(const std::string& coroutine) {
  if (coroutine == kRestartScene) StartRoutine(RestartScene(), coroutine);
  if (coroutine == kEnableGunPhysics) StartRoutine(EnableGunPhysics(), coroutine);
}

void Coroutines::ResumeClick() {
  if (!gun || Gun::gunRight->IsEnabled() || pausePanel->IsActive()) return;
  // Otherwise the pending wait would release the pistol a second time.
  StopRoutine(kEnableGunPhysics);
  ReleaseGun();
}

void Coroutines::OnFrame() {
  if (input::KeyPressed(Key::Space)) ResumeClick();
}

Routine Coroutines::RestartScene() {
  co_await Seconds(kRestartSeconds);
  scenes::Load(kGameName);
}

Routine Coroutines::EnableGunPhysics() {
  co_await Seconds(kResumeSeconds);
  // The run may have ended during the wait, which leaves the handle empty.
  if (gun) ReleaseGun();
}

void Coroutines::ReleaseGun() {
  gun->Get<Gun>()->SetEnabled(true);
  Gun::Resume();
}

}  // namespace PistolSpin
