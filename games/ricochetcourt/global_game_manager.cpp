/*
 * Runs a match as a set of timed routines over shared flags. OnWake resets the state, the play
 * button starts a routine that raises gameIsStarted, and OnFrame then lays out the first level.
 * From there a shot starts the miss check, while a goal arrives separately through managePostGoal;
 * goalHappened and missed_ decide which of the two counts. A goal raises the level and lays out
 * the next one, a miss costs a life and repeats the level, and running out of lives opens the end
 * panel.
 */
#include "games/ricochetcourt/global_game_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/frame/time.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "games/ricochetcourt/effects.h"
#include "games/ricochetcourt/master_level_manager.h"
#include "games/ricochetcourt/player_controller.h"
#include "hub/core/registry/save_load_system.h"
#include "hub/services/ads/ad_manager.h"
#include "kits/run/report.h"

namespace RicochetCourt {

using namespace engine;

namespace {

constexpr std::string_view kSoundKey = "IsSoundEnabled";
// The name under which the delayed permission to shoot is queued, so that ShotTaken can cancel it.
constexpr const char* kPermission = "allowPlayerShoot";
constexpr float kMenuLeaves = 1.5f;
constexpr float kKickOffDelay = 1;
constexpr float kRetryDelay = 1;
constexpr float kEndPanelDelay = 0.75f;
constexpr int kLeastChantGap = 15;
constexpr int kMostChantGap = 35;
constexpr float kGoalSfxAbove = 0.9f;
constexpr float kShakeAbove = 0.5f;
constexpr float kShakeSeconds = 0.75f;
constexpr float kShakePower = 0.5f;
constexpr float kGoalPause = 0.5f;
constexpr float kBeforeRecord = 0.1f;
constexpr float kAfterRecord = 0.15f;
constexpr int kHealthBlinks = 10;
constexpr float kBlinkSeconds = 0.07f;
constexpr float kBlinkScale = 1.15f;
constexpr float kBannerReach = 40;
constexpr float kBannerDepth = -2;

// How a banner passes: its rate in, the seconds it rests in the middle, its rate out, and the
// seconds it is kept once it is across.
struct Crossing {
  float inRate, stay, outRate, linger;
};
constexpr Crossing kGoalCrossing{1, 0.95f, 2, 1.5f};
constexpr Crossing kRetryCrossing{2.5f, 0.6f, 3.75f, 0};

Routine Slide(Handle<Object> banner, float from, float to, float rate) {
  return Glide(rate, [=](float s) { banner->SetPosition({Lerp(from, to, s), 0, kBannerDepth}); });
}

Routine Cross(Handle<Object> banner, Crossing crossing) {
  co_await Slide(banner, kBannerReach, 0, crossing.inRate);
  co_await Seconds(crossing.stay);
  co_await Slide(banner, 0, -kBannerReach, crossing.outRate);
  // The destruction is only scheduled, so the 1.5 seconds a goal banner lingers do not hold up the
  // next level.
  banner->DestroyAfter(crossing.linger);
}

}  // namespace

void GlobalGameManager::OnWake() {
  // Statics outlive a scene reload, so what an abandoned match left behind, such as goalHappened
  // still true, must be cleared here. ApplySoundStatus uses soundButton and its icons, which have
  // to be filled in before this runs.
  instance = this;
  level = 1;
  playerHealth = kMostHealth;
  initLevel = goalHappened = gameIsStarted = false;
  playerController::canShoot = false;
  playerController::showPlayerGlow = true;
  soundStatus = prefs::GetInt(kSoundKey, 1) != 0;
  ApplySoundStatus();
  bestRecord = hub::Registry().GetActiveGameBestScore();
}

void GlobalGameManager::OnStart() {
  ingameHUD->SetActive(false);
  hub::AdManager::instance->ShowBanner();
}

void GlobalGameManager::OnFrame() {
  if (!gameIsStarted) return;
  if (!initLevel) {
    initLevel = true;
    spawnLevelObjects();
  }
  if (canPlayCrowdChants) StartRoutine(playCrowdChants());
  uiGameLevel->text = std::to_string(level - 1);
  ManageHealthUI();
}

void GlobalGameManager::OnDestroyed() {
  // Pause and volume belong to the whole audio engine, not to this object, so a muted match would
  // otherwise carry its silence out of the scene.
  audio::SetPaused(false);
  audio::SetMasterVolume(1);
}

void GlobalGameManager::StartGame() {
  // Ignores a second tap while the menu slides away. Nothing sets canStart again; a restart
  // reloads the scene instead.
  if (!canStart) return;
  canStart = false;
  playSfx(generalTap);
  ingameHUD->SetActive(true);
  StartRoutine(startTheGame());
}

void GlobalGameManager::ClickOnPlayButton() {
  StartGame();
  hub::AdManager::instance->HideBanner();
}

void GlobalGameManager::ClickOnHelpButton() {
  if (!canStart) return;
  playSfx(generalTap);
  helpPanel->SetActive(true);
  helpPanel->Get<Animator>()->Play("HelpPanelIn");
  HideCurrentLevelObjects();
}

void GlobalGameManager::ClickOnHelpStartButton() {
  if (!canStart) return;
  helpPanel->Get<Animator>()->Play("HelpPanelOut");
  ClickOnPlayButton();
}

void GlobalGameManager::ClickOnSoundButton() {
  playSfx(generalTap);
  soundStatus = soundStatus == 1 ? 0 : 1;
  ApplySoundStatus();
  prefs::SetInt(kSoundKey, soundStatus);
}

void GlobalGameManager::ApplySoundStatus() {
  soundButton->art = soundButtonIcons.at(soundStatus);
  audio::SetPaused(soundStatus == 0);
}

void GlobalGameManager::ClickOnRestartButton() {
  playSfx(generalTap);
  scenes::Reload();
}

Routine GlobalGameManager::startTheGame() {
  startMenuUI->Get<Animator>()->Play("MoveOut");
  LogoHolderUI->Get<Animator>()->Play("MoveLogoOut");
  ingameHUD->Get<Animator>()->Play("MoveHudIn");
  // The sheets slide for 0.5 seconds and the camera glides for 1, so after 1.5 both have come to
  // rest before the first layout.
  co_await Seconds(kMenuLeaves);
  gameIsStarted = true;
}

// Lays out the level as it stands: a goal raises it beforehand, a retry leaves it alone.
void GlobalGameManager::spawnLevelObjects() {
  missed_ = false;
  StartRoutine(playSfxDelayed(startWistle, kKickOffDelay));
  allowPlayerShoot(kKickOffDelay);
  MasterLevelManager::GetInstance()->LayOut(level);
}

Routine GlobalGameManager::spawnLevelObjectsCo(float delay) {
  co_await Seconds(delay);
  spawnLevelObjects();
}

void GlobalGameManager::allowPlayerShoot(float d) {
  CallAfter(
      d, [] { playerController::canShoot = true; }, kPermission);
}

void GlobalGameManager::HideCurrentLevelObjects() {
  for (const char* tag : {"Player", "Opponent", "ball", "1Up"}) {
    for (const auto& object : FindAllTagged(tag)) {
      // Every object with one of these tags must carry a Piece, since the result is dereferenced
      // at once.
      Piece& piece = *object->Get<Piece>();
      piece.StartRoutine(piece.scaleAnimator(-1));
    }
  }
}

void GlobalGameManager::ShotTaken() {
  playerController::canShoot = false;
  // A permission still in the queue would allow a second shot. After a goal, shooting opens 0.5
  // seconds after the layout but the queued call comes at 1 second, so a shot at 0.7 would be
  // followed by a fresh permission.
  CancelCalls(kPermission);
  StartRoutine(checkGameover());
}

Routine GlobalGameManager::checkGameover() {
  for (float t = 0; t < shootCheckWait; t += time::Delta()) {
    // The flag is tested after the wait, so a goal during the last frame still saves the life.
    co_await NextFrame();
    if (goalHappened) co_return;
  }
  missed_ = true;
  --playerHealth;
  playSfx(healthMinus);
  StartRoutine(AnimateHealthBar());
  if (playerHealth <= 0) {
    co_await manageGameFinishState();
    co_return;
  }
  HideCurrentLevelObjects();
  // The next shot opens about two seconds after the miss: kRetryDelay until the layout, then
  // kKickOffDelay.
  StartRoutine(spawnLevelObjectsCo(kRetryDelay));
  StartRoutine(RunTryAgainPanel());
}

Routine GlobalGameManager::RunTryAgainPanel() { return Cross(Spawn(tryAgainPlane), kRetryCrossing); }

Routine GlobalGameManager::managePostGoal(std::string /*goalBy*/) {
  // Refuses a repeated report of the same goal, and a goal that comes after the life has been
  // taken.
  if (goalHappened || missed_) co_return;
  goalHappened = true;
  if (Random().Float() > kGoalSfxAbove) playSfx(Random().Pick(goalSfx));
  Get<Speaker>()->PlayOnce(Random().Pick(goalHappenedSfx));
  co_await Seconds(kGoalPause);

  HideCurrentLevelObjects();
  // The level is still 1 at the first goal, so that one shakes the camera whatever the draw.
  if (Random().Float() > kShakeAbove || level == 1) {
    StartRoutine(CameraShake::GetInstance()->Shake(kShakeSeconds, kShakePower));
  }
  const Handle<Object> banner = Spawn(goalPlane);
  co_await Cross(banner, kGoalCrossing);
  co_await Seconds(kBeforeRecord);

  // Must come before the level is raised, while it equals the goals scored, this one included. At
  // the third goal 3 is offered as the best; then the level becomes 4 and the HUD shows 4 - 1 = 3.
  if (kits::RaiseBestScore(level)) bestRecord = hub::Registry().GetActiveGameBestScore();
  co_await Seconds(kAfterRecord);

  ++level;
  spawnLevelObjects();
  co_await Seconds(kGoalPause);
  goalHappened = false;
  playerController::canShoot = true;
}

void GlobalGameManager::Eat1Up() {
  playSfx(healthPlus);
  StartRoutine(AnimateHealthBar());
  // The cap keeps playerHealth within the four icons that ManageHealthUI indexes.
  if (playerHealth < kMostHealth) ++playerHealth;
}

void GlobalGameManager::ManageHealthUI() { healthBarUI->art = availableHealthIcons.at(playerHealth); }

Routine GlobalGameManager::AnimateHealthBar() {
  // Twenty steps of 0.07 seconds, about 1.4 in all. The last one, step 19, is odd and leaves the
  // bar enlarged, so the scale is put back after the loop.
  for (int step = 0; step < 2 * kHealthBlinks; ++step) {
    healthBarUI->Owner().SetLocalScale(step % 2 == 0 ? 1 : kBlinkScale);
    co_await Seconds(kBlinkSeconds);
  }
  healthBarUI->Owner().SetLocalScale(1);
}

Routine GlobalGameManager::manageGameFinishState() {
  gameEndPanel->SetActive(false);
  newRecordRay->SetActive(false);
  StartRoutine(playFinalSfx(bestRecord < level ? newRecord : finishWistle));
  gameEndRecord->text = std::to_string(level - 1);
  gameEndBestRecord->text = std::to_string(bestRecord);
  co_await Seconds(kEndPanelDelay);
  gameEndPanel->SetActive(true);
  gameEndPanel->Get<Animator>()->Play("PopIn");
  kits::ReportRun("RicochetCourt", level - 1);
  newRecordRay->SetActive(bestRecord < level);
}

Routine GlobalGameManager::playCrowdChants() {
  canPlayCrowdChants = false;
  Get<Speaker>()->PlayOnce(Random().Pick(crowdChants));
  co_await Seconds(static_cast<float>(Random().Int(kLeastChantGap, kMostChantGap)));
  canPlayCrowdChants = true;
}

void GlobalGameManager::playSfx(const Sound& clip) { PlayIfIdle(*Get<Speaker>(), clip); }

// Takes the sound by value, because a caller's reference could be gone by the time the routine
// resumes.
Routine GlobalGameManager::playSfxDelayed(Sound c, float d) {
  co_await Seconds(d);
  playSfx(c);
}

// The last life's sound still has the speaker, and a match must not end in silence: the final sound waits for it to
// finish, and then takes the speaker whatever else may have come. While the match stands still it waits too, since the
// pause that stops it also silences every sound, and the end would pass unheard behind it.
Routine GlobalGameManager::playFinalSfx(Sound clip) {
  Speaker& speaker = *Get<Speaker>();
  // The wait is capped by the length of healthMinus: if that were 1 second and a chant kept the
  // speaker busy for 8, the final sound would still start after about 1.
  const auto isBusy = [&](float waited) { return speaker.IsPlaying() && waited < healthMinus.Seconds(); };
  for (float waited = 0; isBusy(waited) || time::Scale() == 0; waited += time::Delta()) co_await NextFrame();
  speaker.sound = clip;
  speaker.Play();
}

}  // namespace RicochetCourt
