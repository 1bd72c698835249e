/*
 * Turns the loading icon and starts the play scene after a delay. Where no consent answer is
 * stored, it opens the panel and sets the time scale to 0; either answer is saved, closes the
 * panel and sets the scale back to 1.
 */
#include "games/winghoop/splash/loading.h"

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "kits/menus/level_loader.h"

namespace winghoop {

using namespace engine;

namespace {
constexpr char kConsentKey[] = "npa";
constexpr int kMenuScene = 0;
constexpr int kPlayScene = 1;
}  // namespace

void Loading::OnStart() {
  constexpr int kUnanswered = static_cast<int>(Consent::Unanswered);
  // A missing key reads as unanswered, so a first launch needs no special case.
  if (prefs::GetInt(kConsentKey, kUnanswered) == kUnanswered) {
    GDPR->SetActive(true);
    time::SetScale(0);
  }
  CallAfter(_splashDelay, &Loading::StartGame, "StartGame");
}

void Loading::OnFrame() { _loadingIcon->Turn({0, 0, -_loadingIconRotateSpeed * time::Delta()}); }

void Loading::StoreAnswer(Consent answer) {
  prefs::SetInt(kConsentKey, static_cast<int>(answer));
  GDPR->SetActive(false);
  time::SetScale(1);
}

void Loading::StartGame() { kits::LevelLoader::LoadLevel(kPlayScene); }

void DestroyThisInGDPR::OnWake() {
  Subscribe(scenes::OnLoaded, [this] {
    if (scenes::ActiveIndex() == kMenuScene) Owner().Destroy();
  });
}

}  // namespace winghoop
