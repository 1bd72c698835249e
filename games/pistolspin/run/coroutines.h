#pragma once

#include <string>

#include "engine/scene/component.h"

namespace PistolSpin {

// On the camera, which is never switched off: runs what must outlast the panel that asked for it.
class Coroutines : public engine::Component {
 public:
  static constexpr char kRestartScene[] = "RestartScene";
  static constexpr char kEnableGunPhysics[] = "EnableGunPhysics";

  static inline engine::Handle<engine::Object> gun;  // empty before a run and after its end

  engine::Handle<engine::Object> pausePanel;

  static void SpawnGun();
  // Awards the chosen challenge's next star if the count is exactly at that star's threshold.
  static void AchieveChallenge(int achieve, int first, int second, int third);

  void EnableCoroutine(const std::string& coroutine);
  // Cuts the wait after a pause short.
  void ResumeClick();

 private:
  void OnFrame() override;
  engine::Routine RestartScene();
  engine::Routine EnableGunPhysics();
  static void ReleaseGun();
};

}  // namespace PistolSpin
