/*
 * Prepares the scene's shared state on waking, then lets the main button either buy the selected
 * pistol or start a run. gunNumber, set by the carousel, picks both the carousel entry and the
 * pistol to spawn, so the two must keep the same order. A run starts in two halves around a short
 * wait: menu animations first, then the game canvas, the pistol and the camera.
 */
#include "games/pistolspin/run/main_menu.h"

#include "games/pistolspin/challenges/challenge_menu.h"
#include "games/pistolspin/climb/pickups.h"
#include "games/pistolspin/data.h"
#include "games/pistolspin/pistol/finger_input.h"
#include "games/pistolspin/pistol/gun.h"
#include "games/pistolspin/pistol/gun_collider.h"
#include "games/pistolspin/run/coroutines.h"
#include "games/pistolspin/settings/settings_menu.h"
#include "games/pistolspin/shop/gun_ui.h"
#include "games/pistolspin/shop/wallet.h"
#include "games/pistolspin/statistics.h"
#include "hub/services/ads/ad_manager.h"

namespace PistolSpin {

using namespace engine;

constexpr char kStartedKey[] = "StartMenu";

bool MainMenu::IsFirstStart() { return prefs::GetInt(kStartedKey) != 1; }

void MainMenu::OnWake() {
  ForgetLastRun();
  SettingsMenu::ApplyStored();
  mainMenu = Get<Animator>();
  challengeGame = challengeWindow;
  if (IsFirstStart()) {
    BlockEscape();
    fade->Get<Image>()->SetEnabled(true);
    // From here on IsFirstStart returns false, even in this session, so anything that needs the
    // answer must ask earlier.
    prefs::SetInt(kStartedKey, 1);
  } else {
    username = prefs::GetString("Username");
    FadeOut();
  }
}

void MainMenu::OnStart() { hub::AdManager::instance->ShowBanner(); }

// A run can be abandoned at any moment, with any of these set.
void MainMenu::ForgetLastRun() {
  // Statics outlive a scene reload; left true, this would make Play return at once.
  runStarting_ = false;
  ChallengeMenu::challengeMode = false;
  ChallengeMenu::challengeActive.fill(false);
  Coin::coinCount = 0;
  Gun::speedUp = false;
  GunCollider::boosterUsed = false;
  FingerInput::isTouching = false;
}

void MainMenu::FadeIn() { fade->Get<Animator>()->Play("FadeIn"); }

void MainMenu::FadeOut() {
  fade->Get<Animator>()->Play("FadeOut");
  EscapeGame();
}

void MainMenu::Play() {
  // Tested before the purchase too, so that a press during the start can't buy anything.
  if (runStarting_) return;
  if (GunUI::isBuyable) return Buy();
  ClaimRunStart();
  StartRoutine(StartRun());
}

void MainMenu::Buy() {
  const Handle<GunUI> pistol = scrollPanel->Child(gunNumber)->Get<GunUI>();
  // A price equal to the balance is affordable and leaves 0 coins.
  if (Wallet::coins < pistol->price) return;
  prefs::SetInt(GunUI::BoughtKey(gunNumber), 1);
  pistol->play->Get<Animator>()->Play("BuyToPlay");
  Wallet::removeCoins(pistol->price);
  // The next press of Play then starts a run instead of buying again.
  GunUI::isBuyable = false;
}

Routine MainMenu::StartRun() {
  for (const auto& item : scrollPanel->GetAllInChildren<GunUI>()) {
    if (!item->selected) item->ShrinkGun();
  }
  Spawn(Data::scoreLines);
  ButtonFlyOut();
  scrollPanel->Child(gunNumber)->Get<Animator>()->Play("PistolSpin");
  const Handle<Object> pistol = Spawn(Data::gunsGame.at(gunNumber));
  fadeMenu->Play("FadeIn");
  co_await Seconds(kStartSeconds);

  fadeGame->SetEnabled(true);
  gameCanvas->SetActive(true);
  fadeGame->Play("FadeOut");
  pistol->SetActive(true);
  // Looks the pistol up by its tag, so it must come after the spawn.
  Coroutines::SpawnGun();
  menuCanvas->SetActive(false);
  cameraMov->SetEnabled(true);
  CountStatistic("GamesPlayed");
}

}  // namespace PistolSpin
