/*
 * Builds a tinted copy of the owner's sprite as a child, and sets it at a fixed world offset on
 * waking and, as the flags ask, on enabling or in each late frame.
 */
#include "games/skidlane/car/shadow_parallax.h"

#include "games/skidlane/run/varnel_game_manager.h"

namespace SkidLane {

using namespace engine;

namespace {
constexpr float kShadowAlpha = 0.3f;
}

void ShadowParallax::OnWake() {
  caster_ = Get<Sprite>();
  _shadow = Owner().FindChild(GO_NAME);
  // A child of this name that is already there is kept, so no second shadow is made.
  if (_shadow) return;

  _shadow = Owner().NewChild(GO_NAME);
  spr = _shadow->Add<Sprite>(Paint{.art = caster_->art, .color = kBlack.WithAlpha(kShadowAlpha)}, caster_->size);
  spr->pivot = caster_->pivot;
  spr->order = caster_->order - 1;
  PlaceShadow();
}

void ShadowParallax::OnEnabled() {
  if (isUpdateOnEnable) PlaceShadow();
  _isUpdateNow = isUpdate;
}

void ShadowParallax::OnLateFrame() {
  spr->SetEnabled(!VarnelGameManager::instance->IsShopOpen());
  if (!_isUpdateNow) return;
  spr->art = caster_->art;
  PlaceShadow();
}

void ShadowParallax::PlaceShadow() { _shadow->SetPosition(Owner().Position() + Vec3(offset, depth)); }

}  // namespace SkidLane
