#pragma once

#include "engine/effects/particles.h"
#include "engine/effects/trail.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/model.h"
#include "engine/render/sprite.h"
#include "engine/scene/spawn.h"
#include "games/spiralorchard/menus/sound_controller.h"

namespace spiralorchard {

// The fruit. It bounces in place, and at full falling speed smashes the next ring that it meets.
class Ball : public engine::Component {
 public:
  static inline engine::Event<> OnPlayerDeath;

  float _bouncePower = 0;
  float _splatDuration = 2;
  float _minVelocityPower = 1;  // the terminal falling speed
  engine::Template<engine::Sprite> _splat;
  engine::Handle<engine::Particles> _splatEffect;
  engine::Handle<engine::Trail> _trailFX;  // in power mode
  engine::Handle<engine::Trail> _trail;

  void HitObstacle(engine::Collider& collider);
  void HitFinishLine();

  bool IsOnPower() const { return _onPower; }
  // It has finished or died.
  bool IsLevelComplete() const { return _isLevelComplete; }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;
  void OnContactBegin(const engine::Contact& contact) override;
  void OnContactEnd(const engine::Contact& contact) override;

  void Bounce();
  void Smash(engine::Collider& collider);
  void Splat(const engine::Contact& contact);
  void Die();
  void ShowPowerTrail(bool shown);

  engine::Color _ballColor;
  bool _isLevelComplete = false;
  bool _onPower = false;
  bool _preventCollidingTwice = false;
  engine::Vec3 _originalScale{1};
  engine::Handle<engine::Body3D> _rb;
  engine::Handle<engine::Model> _renderer;  // on a child, so that the squash leaves the collider alone
  engine::SharedMaterial _defaultMaterial;
  engine::Handle<SoundController> _soundController;
};

}  // namespace spiralorchard
