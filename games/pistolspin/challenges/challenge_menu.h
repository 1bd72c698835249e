#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/spawn.h"
#include "engine/ui/graphic.h"
#include "games/pistolspin/challenges/challenge_rules.h"
#include "games/pistolspin/climb/camera_movement.h"

namespace PistolSpin {

// One pistol's row in the challenge list.
class ChallengeEntry : public engine::Component {
 public:
  engine::Handle<engine::Image> picture;
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Object> holder;  // child 0 is the six buttons, and child 1 the locked look

  void ShowGun(int gunNumber);
  void RefreshLock();

 private:
  int gunNumber_ = 0;
};

// The challenge list, with the window that describes one challenge and starts its run.
class ChallengeMenu : public engine::Component {
 public:
  static constexpr float kRowHeight = 300;

  static inline std::array<bool, kChallengeCount> challengeActive{};
  static inline bool challengeMode = false;

  engine::Handle<engine::Animator> fadeMenu, fadeGame, fade;
  engine::Handle<engine::Object> gameCanvas, menuCanvas, scrollPanel;
  engine::Handle<CameraMovement> cameraMov;
  engine::Handle<ChallengeEntry> challenge;  // pistol 0's
  engine::Template<ChallengeEntry> entryTemplate;
  engine::Handle<engine::Object> challengeWindow;
  engine::Handle<engine::Text> windowNumber, windowText;
  engine::Handle<engine::Object> windowStars;

  void Award1() { Describe(kPoints); }
  void Award2() { Describe(kShots); }
  void Award3() { Describe(kBoosters); }
  void Award4() { Describe(kCoins); }
  void Award5() { Describe(kUnboostedFlight); }
  void Award6() { Describe(kMagazines); }
  void SetStars();

  void Play();
  void FadeIn() { fade->Play("FadeIn"); }
  void FadeOut() { fade->Play("FadeOut"); }

 private:
  void OnStart() override;
  void OnEnabled() override;
  void Describe(ChallengeKind kind);
  engine::Routine StartRun();
};

}  // namespace PistolSpin
