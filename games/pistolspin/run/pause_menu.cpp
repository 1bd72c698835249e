/*
 * Freezes a run by disabling the pistol and the camera movement. Resuming frees the camera at
 * once, but the pistol only after the wait in Coroutines.
 */
#include "games/pistolspin/run/pause_menu.h"

#include "games/pistolspin/pistol/gun.h"
#include "games/pistolspin/run/coroutines.h"

namespace PistolSpin {

using namespace engine;

void PauseMenu::Pause() {
  gun = Coroutines::gun;
  if (!gun) return;
  // A release still pending from an earlier resume would free the pistol behind the open panel.
  cameraMovement->Get<Coroutines>()->StopRoutine(Coroutines::kEnableGunPhysics);
  Gun::Pause();
  gun->Get<Gun>()->SetEnabled(false);
  cameraMovement->SetEnabled(false);
  fade->Play("FadeIn");
  Owner().SetActive(true);
}

void PauseMenu::Resume() {
  fade->Play("FadeOut");
  cameraMovement->SetEnabled(true);
  cameraMovement->Get<Coroutines>()->EnableCoroutine(Coroutines::kEnableGunPhysics);
  Owner().SetActive(false);
}

void PauseMenu::Menu() {
  fadeRestart->Play("FadeIn");
  cameraMovement->Get<Coroutines>()->EnableCoroutine(Coroutines::kRestartScene);
}

}  // namespace PistolSpin
