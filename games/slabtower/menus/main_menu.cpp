/*
 * Runs the title screen: it shows the banner at the start, restarts the title's swelling whenever
 * the menu is enabled, and sends its buttons to MenuManager or the challenge panel.
 */
#include "games/slabtower/menus/main_menu.h"

#include "games/slabtower/menus/menu_manager.h"
#include "hub/core/panels/challenge_panel.h"
#include "hub/services/ads/ad_manager.h"

namespace SlabTower {

using namespace engine;

namespace {

constexpr Vec3 kTitleSwell{1.05f};
constexpr float kTitleSeconds = 3;

}  // namespace

void MainMenu::OnStart() {
  OnButtonPressed(_settingsButton, [this] { SettingsButtonPressed(); });
  hub::AdManager::instance->ShowBanner();
}

void MainMenu::SetEnable() {
  Menu::SetEnable();
  _settingsButton->interactable = true;

  // The menu can be enabled again while the old tween still runs. That one goes first and the
  // scale returns to 1, or the new tween would start from a half-swollen title.
  _titleTween.Cancel();
  _title->SetLocalScale(1);
  _titleTween = ScaleTo(_title, kTitleSwell, kTitleSeconds).Ease(Ease::OutQuad).PingPong();
}

void MainMenu::SetDisable() {
  Menu::SetDisable();
  _settingsButton->interactable = false;
}

void MainMenu::SettingsButtonPressed() { MenuManager::Instance()->OpenMenu(MenuType::Setting); }

void MainMenu::RateButtonPressed() { MenuManager::Instance()->OpenMenu(MenuType::Rate); }

void MainMenu::CreditButtonPressed() { MenuManager::Instance()->OpenMenu(MenuType::Credit); }

void MainMenu::OpenChallenge() { hub::ChallengePanel::Instance->OpenChallengePanel(); }

}  // namespace SlabTower
