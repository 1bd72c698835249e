/*
 * Decides at the start of the scene between the start screen and an immediate new run, and passes
 * button clicks on as broadcasts.
 */
#include "games/stairclimb/panels/main_panel.h"

#include "games/stairclimb/climb/game_manager.h"

namespace StairClimb {

using namespace engine;

void MainPanel::OnWake() {
  Listen(EventDefine::ShowMainPanel, &MainPanel::Show);
  Listen(EventDefine::ChangeSkin, &MainPanel::ChangeSkin);
}

void MainPanel::OnStart() {
  header->SetActive(GameData::IsAgainGame());
  startPanel->SetActive(true);
  // After play again the scene has been reloaded, so the run's panel is opened without a tap. The
  // whole object goes inactive here, whereas the start button hides only startPanel.
  if (GameData::IsAgainGame()) {
    EventCenter::Broadcast(EventDefine::ShowGamePanel);
    Owner().SetActive(false);
  }
  // Tells the listeners the current music setting. ClickAudio registers in OnWake, so it must have
  // woken by now.
  Sound();
}

void MainPanel::OnStartButtonClick() {
  EventCenter::Broadcast(EventDefine::PlayClikAudio);
  GameManager::Instance->IsGameStarted = true;
  EventCenter::Broadcast(EventDefine::ShowGamePanel);
  header->SetActive(true);
  startPanel->SetActive(false);
}

void MainPanel::OnShopButtonClick() {
  EventCenter::Broadcast(EventDefine::PlayClikAudio);
  EventCenter::Broadcast(EventDefine::ShowShopPanel);
  startPanel->SetActive(false);
  storePanel->SetActive(true);
}

void MainPanel::OnResetButtonClick() {
  EventCenter::Broadcast(EventDefine::PlayClikAudio);
  EventCenter::Broadcast(EventDefine::ShowResetPanel);
}

void MainPanel::Sound() { EventCenter::Broadcast(EventDefine::IsMusicOn, GameManager::Instance->GetIsMusicOn()); }

}  // namespace StairClimb
