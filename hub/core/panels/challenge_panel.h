#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace hub {

// The active game's challenges, shown over it until the header's back button is pressed.
class ChallengePanel : public engine::Component {
 public:
  static inline engine::Handle<ChallengePanel> Instance;

  engine::Handle<engine::Image> Background;
  engine::Handle<engine::Canvas> canvas;

  void OpenChallengePanel();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroyed() override;
};

// One row of that panel. It enters its challenge in the registry if that is new, and shows it as the scene found it.
class ChallengeItem : public engine::Component {
 public:
  std::string challengeName;
  std::string challengeType;  // The words before the target.
  int startPoint = 0;

  engine::Handle<engine::Image> Background, Madal;
  engine::Handle<engine::Text> challengeDescription, medalPoint;

 private:
  // Before any game reads its targets.
  static constexpr int kPriority = -1000;

  int Priority() const override { return kPriority; }
  void OnStart() override;
};

}  // namespace hub
