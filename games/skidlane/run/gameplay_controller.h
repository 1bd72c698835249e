#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace SkidLane {

enum class states { MENU, PLAY, DEATH };

// Holds the play state and announces its changes. It outlives the game's reloads.
class GameplayController : public engine::Component {
 public:
  static engine::Handle<GameplayController> instance() { return _instance; }

  engine::Event<states> onSatateChanged;

  states state() const { return _state; }
  void Play();
  // Reports every death to the hub, even one that a revive then undoes.
  void Death();
  void Reload();

 private:
  void OnWake() override;
  void OnStart() override { Enter(states::MENU); }
  void Enter(states next);

  static inline engine::Handle<GameplayController> _instance;
  states _state = states::MENU;
};

}  // namespace SkidLane
