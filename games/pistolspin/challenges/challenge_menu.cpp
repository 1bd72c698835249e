/*
 * Runs the challenge list, from its rows to the start of a run. Each row shows a pistol and
 * whether it is locked. Picking a challenge stores its kind in shared state and fills the window,
 * and Play reads that state back to raise the matching flag, spawn the pistol and change from menu
 * to game.
 */
#include "games/pistolspin/challenges/challenge_menu.h"

#include "engine/ui/box.h"
#include "games/pistolspin/challenges/challenges.h"
#include "games/pistolspin/data.h"
#include "games/pistolspin/run/coroutines.h"
#include "games/pistolspin/run/main_menu.h"
#include "games/pistolspin/shop/gun_ui.h"
#include "games/pistolspin/statistics.h"

namespace PistolSpin {

using namespace engine;

constexpr float kListInset = 12.4f;

void ChallengeEntry::ShowGun(int gunNumber) {
  gunNumber_ = gunNumber;
  const MenuGun& gun = Data::gunsMenu.at(gunNumber);
  holder->name = std::to_string(gunNumber);
  picture->art = Art::Load(gun.gunSprite);
  title->text = gun.ShownName();
  RefreshLock();
}

void ChallengeEntry::RefreshLock() {
  const bool bought = prefs::GetInt(GunUI::BoughtKey(gunNumber_)) == 1;
  // Pistol 0 and those with a price of 0 are open without a purchase. The others need a stored 1
  // under their bought key.
  const bool locked = gunNumber_ > 0 && !bought && Data::gunsMenu.at(gunNumber_).price != 0;
  holder->Child(0)->SetActive(!locked);
  holder->Child(1)->SetActive(locked);
}

void ChallengeMenu::OnStart() {
  const auto guns = static_cast<int>(Data::gunsMenu.size());
  // With 5 pistols the height is (5 + 1) * 300 = 1800.
  scrollPanel->Get<Box>()->size = {-kListInset, static_cast<float>(guns + 1) * kRowHeight};
  // Starts at 1 because pistol 0 has its own row, filled below.
  for (int i = 1; i < guns; ++i) Spawn(entryTemplate, {.parent = scrollPanel}).ShowGun(i);
  challenge->ShowGun(0);
}

void ChallengeMenu::OnEnabled() {
  challengeWindow->SetActive(false);  // the back key closes the list with the window open
  // Locks are read again each time the list opens, since a pistol may have been bought in between.
  for (const auto& entry : scrollPanel->GetAllInChildren<ChallengeEntry>()) entry->RefreshLock();
}

void ChallengeMenu::Describe(ChallengeKind kind) {
  Challenges::challengeNumber = kind;
  // Kinds count from 0, the window from 1.
  windowNumber->text = std::to_string(kind + 1);
  SetStars();
  windowText->text = kChallengeRules[kind].text;
}

void ChallengeMenu::SetStars() { ShowStars(*windowStars, 0, Challenges::ChosenStars()); }

void ChallengeMenu::Play() {
  // Without a successful claim no run starts, and no flag is set.
  if (MainMenu::ClaimRunStart()) StartRoutine(StartRun());
}

Routine ChallengeMenu::StartRun() {
  // IsCounted reads this flag, so it is raised before the pistol is spawned.
  challengeActive.at(Challenges::challengeNumber) = true;
  challengeMode = true;
  fadeMenu->Play("FadeIn");
  const Handle<Object> pistol = Spawn(Data::gunsGame.at(Challenges::gunNumber));
  co_await Seconds(MainMenu::kStartSeconds);

  // The canvases change only after the wait, which gives the menu's fade time to play.
  menuCanvas->SetActive(false);
  gameCanvas->SetActive(true);
  pistol->SetActive(true);
  Coroutines::SpawnGun();
  fadeGame->Play("FadeOut");
  cameraMov->SetEnabled(true);
  CountStatistic("GamesPlayed");
}

}  // namespace PistolSpin
