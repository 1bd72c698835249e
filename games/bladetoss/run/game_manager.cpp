/*
 * Runs the cycle of one stage: a blade slides into place, a tap throws it, and the blade reports
 * back by asking for the next one, finishing the stage or ending the run. Listeners learn of each
 * change through GameStateChanged. Two flags are kept for the whole app, because the scene is
 * reloaded between stages and the next manager must know whether to skip the title and whether the
 * music is already playing.
 */
#include "games/bladetoss/run/game_manager.h"

#include "engine/frame/system.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "games/bladetoss/menus/ui_manager.h"
#include "games/bladetoss/pieces/dynamic_knife_controller.h"
#include "games/bladetoss/run/state_manager.h"
#include "games/bladetoss/sound_manager.h"
#include "kits/managers/game_singleton.h"

namespace BladeToss {

using namespace engine;

namespace {

constexpr float kMusicDelay = 0.5f;
constexpr float kSettleSeconds = 0.01f;  // after a blade has slid into place

struct Memory {
  bool isRestart = false;
  bool isPlayMusic = false;
};

}  // namespace

bool& GameManager::IsRestart() { return AppWide<Memory>().isRestart; }

bool& GameManager::isPlayMusic() { return AppWide<Memory>().isPlayMusic; }

void GameManager::OnWake() { kits::TakeOver(*this, Instance); }

void GameManager::SetGameState(GameState state) {
  // Setting the same state twice is ignored, so listeners do not start their routines again. The
  // new state is stored before the event because they read it back through GetGameState.
  if (state == gameState) return;
  gameState = state;
  GameStateChanged(state);
}

void GameManager::PlayingGame() {
  SetGameState(GameState::Playing);
  // The flag is set in the same step as it is tested, so later stages of a run do not start the
  // music again; GameOver clears it.
  if (!std::exchange(isPlayMusic(), true)) StartBackgroundMusic(kMusicDelay);
  MoveKnifeToKnifePosition();
}

void GameManager::MoveKnifeToKnifePosition() {
  // Blades are used from the end of the list: with 7 left, index 6 comes up, and the last one is
  // index 0. At least one must remain, since at() throws for an index out of range.
  currentDynamicKnifeControl = listDynamicKnifeControl.at(knifeCount - 1);
  currentDynamicKnifeControl->Owner().SetActive(true);
  currentDynamicKnifeControl->MoveToPosition(knifePosition, knifeDelayTime);
  disableTouch = true;
  // Taps are refused for 0.06 seconds by default, slightly longer than the slide, so a blade
  // cannot be thrown before it has arrived.
  StartRoutine(EnableTouch(knifeDelayTime + kSettleSeconds), kEnableTouch);
}

Routine GameManager::EnableTouch(float delay) {
  co_await Seconds(delay);
  disableTouch = false;
}

void GameManager::OnFrame() {
  if (input::Pressed() && CanThrow()) Throw();
}

void GameManager::Throw() {
  SoundManager::Play(&SoundManager::throwKnife);
  // A wait that is still running would let this blade be thrown a second time.
  StopRoutine(kEnableTouch);
  disableTouch = true;
  // Counted at the throw and not at the hit, so that when the blade sticks, IsOutOfKnifeCount
  // already tells whether it was the last.
  --knifeCount;
  ShowKnifeCount();
  currentDynamicKnifeControl->MoveUp(knifeUpSpeed);
}

void GameManager::ShowKnifeCount() const {
  UIManager::Instance->UpdateKnifesImg(knifeCount, knifeDisableColor, knifeEnableColor);
}

void GameManager::FinishState() {
  SetGameState(GameState::FinishState);
  // The interface reloads the scene after its fade, and this flag makes the new scene open without
  // the title.
  IsRestart() = true;
  StateManager::Instance->isStateFinished = true;
  SaveProgress();
  SoundManager::Play(isBossState_ ? &SoundManager::bossExplode : &SoundManager::finishState);
}

void GameManager::GameOver() {
  SetGameState(GameState::GameOver);
  StopBackgroundMusic(kMusicDelay);
  IsRestart() = true;
  // Cleared so that the next run starts the music afresh.
  isPlayMusic() = false;
}

void GameManager::LoadScene(std::string sceneName, float delay) {
  StartRoutine(LoadingScene(std::move(sceneName), delay));
}

Routine GameManager::LoadingScene(std::string sceneName, float delay) {
  co_await Seconds(delay);
  scenes::Load(sceneName);
}

void GameManager::StartBackgroundMusic(float delay) { StartRoutine(PlayBackgroundMusic(delay)); }

void GameManager::StopBackgroundMusic(float delay) { StartRoutine(PauseBackgroundMusic(delay)); }

Routine GameManager::PlayBackgroundMusic(float delay) {
  co_await Seconds(delay);
  SoundManager& sounds = *SoundManager::Instance;
  // Without a background clip there is nothing to play, and the call passes quietly.
  if (sounds.background.clip) sounds.PlayMusic(sounds.background);
}

Routine GameManager::PauseBackgroundMusic(float delay) {
  co_await Seconds(delay);
  SoundManager& sounds = *SoundManager::Instance;
  if (sounds.background.clip) sounds.StopMusic();
}

}  // namespace BladeToss
