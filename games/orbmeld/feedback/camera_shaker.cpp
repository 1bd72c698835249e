/*
 * Copies the shake values from the shared tuning once, on waking, then ties the shake to
 * explosions. The installer's handle must be set by then.
 */
#include "games/orbmeld/feedback/camera_shaker.h"

#include "games/orbmeld/game_play_setting.h"

namespace orbmeld {

void CameraShaker_OM::OnWake() {
  const Setting& setting = mainSceneInstaller->GamePlaySetting().CameraShakerSetting();
  shakeDuration = setting.ShakeDuration();
  shakeAmount = setting.ShakeAmount();
  decreaseFactor = setting.DecreaseFactor();
  Subscribe(BallMovement_OM::OnABallExplode, &CameraShaker_OM::OnABallExplodeHandle);
}

}  // namespace orbmeld
