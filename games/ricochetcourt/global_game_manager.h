/*
 * Declares the component that holds the state of a match. Its static variables can be reached
 * without a handle and outlive the scene, so OnWake sets them afresh, while the handles, templates
 * and sounds are filled in by the scene builders before it wakes.
 */
#pragma once

#include <string>
#include <vector>
#include "engine/scene/spawn.h"
#include "engine/ui/graphic.h"
#include "games/ricochetcourt/motion.h"

namespace RicochetCourt {

// The run: its start, goals, misses, lives and end, and the menu's buttons.
class GlobalGameManager : public engine::Component {
 public:
  static constexpr int kMostHealth = 3;
  static constexpr float maxDistance = 3;  // the longest drag that counts

  static inline engine::Handle<GlobalGameManager> instance;
  // The layout in play, counted from 1, so the goals scored are one fewer.
  static inline int level = 1;
  static inline bool initLevel = false;
  static inline int playerHealth = kMostHealth;
  // True from a goal until half a second after the next layout; further goals are refused
  // meanwhile.
  static inline bool goalHappened = false;
  static inline bool gameIsStarted = false;
  // 1 for on and 0 for off; also the index into soundButtonIcons.
  static inline int soundStatus = 1;

  // Seconds a shot has to score before it costs a life.
  float shootCheckWait = 5;
  engine::Handle<engine::Object> startMenuUI, LogoHolderUI, ingameHUD, helpPanel, gameEndPanel, newRecordRay;
  engine::Template<> goalPlane, tryAgainPlane;
  engine::Handle<engine::Text> uiGameLevel, gameEndRecord, gameEndBestRecord;
  engine::Handle<engine::Image> soundButton, healthBarUI;
  // Both are read by index: sound off then on, and the lives from 0 to kMostHealth.
  std::vector<engine::Art> soundButtonIcons, availableHealthIcons;
  engine::Sound generalTap, startWistle, finishWistle, newRecord, healthPlus, healthMinus;
  std::vector<engine::Sound> goalSfx, goalHappenedSfx, crowdChants;

  void StartGame();
  void ClickOnPlayButton();
  void ClickOnHelpButton();
  void ClickOnHelpStartButton();
  void ClickOnSoundButton();
  void ClickOnRestartButton();

  // Forbids further shots and starts the miss check.
  void ShotTaken();
  void Eat1Up();
  engine::Routine managePostGoal(std::string goalBy);
  void spawnLevelObjects();
  void HideCurrentLevelObjects();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

  engine::Routine startTheGame();
  engine::Routine checkGameover();
  engine::Routine spawnLevelObjectsCo(float delay);
  engine::Routine manageGameFinishState();
  engine::Routine RunTryAgainPanel();
  engine::Routine AnimateHealthBar();
  engine::Routine playCrowdChants();
  engine::Routine playSfxDelayed(engine::Sound c, float d);
  engine::Routine playFinalSfx(engine::Sound clip);
  void allowPlayerShoot(float d);
  void ManageHealthUI();
  void playSfx(const engine::Sound& clip);
  void ApplySoundStatus();

  bool canStart = true;
  bool canPlayCrowdChants = true;
  int bestRecord = 0;
  bool missed_ = false;  // from a miss to the next layout, no goal counts
};

}  // namespace RicochetCourt
