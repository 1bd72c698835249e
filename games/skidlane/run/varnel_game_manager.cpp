/*
 * Takes a run from its start through one possible revive to its end screen. GameOver starts
 * EndLife, which after a delay either offers the revive or ends the run; OnFrame then polls for
 * the answer. Polling needs both isGameOver and isReviving, so clearing either one stops it.
 */
#include "games/skidlane/run/varnel_game_manager.h"

#include <algorithm>

#include "engine/frame/lifecycle.h"
#include "engine/storage/preferences.h"
#include "games/skidlane/run/score_handler.h"
#include "games/skidlane/screens/gui_manager.h"
#include "games/skidlane/screens/ui_controller.h"
#include "kits/run/revive.h"

namespace SkidLane {

using namespace engine;

namespace {

constexpr char kGamesKey[] = "NUMBER_OF_GAMES";
constexpr int kFrameRate = 60;

}  // namespace

int VarnelGameManager::numberOfGames() { return std::max(0, prefs::GetInt(kGamesKey)); }

void VarnelGameManager::SetNumberOfGames(int count) { prefs::SetInt(kGamesKey, count); }

void VarnelGameManager::OnStart() { lifecycle::SetFrameRate(kFrameRate); }

void VarnelGameManager::StartGame() {
  ResetGame(true, true);
  SetNumberOfGames(SaturatingAdd(numberOfGames(), 1));
  GUIManager::instance->ShowInGameGUI();
  gameState = GameState::game;
}

void VarnelGameManager::ResetGame(bool resetScore, bool resetOneMoreChance) {
  // Only a caller that asks for it gets the chance back; a reset without it leaves a used revive
  // used.
  if (resetOneMoreChance) isReviving = true;
  if (resetScore) ScoreHandler::instance->reset();
  GameplayController::instance()->Play();
}

Routine VarnelGameManager::EndLife(float delay) {
  isGameOver = true;
  gameState = GameState::gameover;
  co_await Seconds(delay);
  // Read after the delay, so a revive given up in the meantime leads straight to the end of the
  // run.
  if (isReviving) {
    kits::OfferRevive();
  } else {
    EndRun();
  }
}

void VarnelGameManager::OnFrame() {
  if (!isGameOver || !isReviving) return;
  const kits::ReviveAnswer answer = kits::PollRevive();
  if (answer == kits::ReviveAnswer::Granted) {
    UIController::instance()->SecondChanceCallback();
    kits::CloseReviveOffer();
    // Spends the revive: the next EndLife finds false here and goes to EndRun.
    isReviving = false;
    isGameOver = false;
  } else if (answer == kits::ReviveAnswer::TimedOut) {
    EndRun();
  }
}

void VarnelGameManager::EndRun() {
  // Without this, OnFrame would go on polling, since isGameOver stays true.
  isReviving = false;
  GUIManager::instance->ShowOneMoreChanceGUI();
  InGameGUI::instance->Owner().SetActive(false);
}

}  // namespace SkidLane
