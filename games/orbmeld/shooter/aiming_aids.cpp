/*
 * Shows a drag on screen with an arrow, a bar and a circle. Each component hides its object on
 * waking and then subscribes to the input handler's three drag events: the start shows the object
 * and the end hides it, while the arrow and the bar also follow the moves in between. They share
 * no state with one another.
 */
#include "games/orbmeld/shooter/aiming_aids.h"

#include "engine/render/camera.h"
#include "games/orbmeld/game_play_setting.h"
#include "games/orbmeld/shooter/player_input_handler.h"

namespace orbmeld {

using namespace engine;

namespace {
constexpr float kLyingFlat = 90;
constexpr float kSideways = 90;
}  // namespace

void AimArrow_OM::OnWake() {
  setting_ = &mainSceneInstaller->GamePlaySetting().AimArrowSetting();
  aimArrow->SetActive(false);
  arrowImage->SetColor(setting_->ShootableColor());
  // Saved before any drag can turn the arrow. Hide restores it, so the next drag starts from this
  // pose and keeps it until the pointer first moves.
  originalRotation = aimArrow->Rotation();

  Subscribe(playerInputHandler->OnStartDragging, [this] { aimArrow->SetActive(true); });
  Subscribe(playerInputHandler->OnDragging, &AimArrow_OM::Turn);
  Subscribe(playerInputHandler->OnEndDragging, &AimArrow_OM::Hide);
}

void AimArrow_OM::Turn(Vec3 startPosition, Vec3 currentPosition) {
  // A drag towards greater z cannot aim, and BallShooter_OM::Shoot flattens it to a sideways pull.
  // The arrow does the same by lying at plus or minus 90. With the default axis and offset both
  // branches agree: a pull of (2, 0, 0) gives 0 - 90 = -90, just as a drag to smaller x does here.
  disableColorFlag = currentPosition.z > startPosition.z;
  arrowImage->SetColor(disableColorFlag ? setting_->DisableColor() : setting_->ShootableColor());

  const float sideways = currentPosition.x < startPosition.x ? -kSideways : kSideways;
  const float aimed = AngleBetween(startPosition - currentPosition, setting_->Axis()) + setting_->AngleOffset();
  aimArrow->SetEuler({kLyingFlat, 0, disableColorFlag ? sideways : aimed});
}

void AimArrow_OM::Hide() {
  aimArrow->SetActive(false);
  aimArrow->SetRotation(originalRotation);
}

void ForceLine_OM::OnWake() {
  setting_ = &mainSceneInstaller->GamePlaySetting().ForceLineSetting();
  DisableForceLine();
  const Vec3 scale = forceLineScaleObject->LocalScale();
  // The proportion is taken once from the scene's own scale, whose x must not be zero. With x 0.5
  // and y 2 the rate is 4, so a length of 3 gives a width of 0.75.
  scaleXYRate = scale.y / scale.x;
  minScale = {setting_->MinSizeClamp() / scaleXYRate, setting_->MinSizeClamp(), scale.z};

  Subscribe(playerInputHandler->OnStartDragging, &ForceLine_OM::EnableForceLine);
  Subscribe(playerInputHandler->OnDragging, &ForceLine_OM::ScaleForceLine);
  Subscribe(playerInputHandler->OnEndDragging, &ForceLine_OM::DisableForceLine);
}

void ForceLine_OM::EnableForceLine() {
  // The bar still has the size of the last drag, so it is reset before it is shown.
  forceLineScaleObject->SetLocalScale(minScale);
  forceLineScaleObject->SetActive(true);
}

void ForceLine_OM::ScaleForceLine(Vec3 startPosition, Vec3 currentPosition) {
  const float length =
      std::clamp(glm::distance(startPosition, currentPosition), setting_->MinSizeClamp(), setting_->MaxSizeClamp());
  forceLineScaleObject->SetLocalScale({length / scaleXYRate, length, minScale.z});
}

void TouchCircle_OM::OnWake() {
  HideTouchCircle();
  touchCircle->color = shootableColor;

  Subscribe(playerInputHandler->OnStartDragging, &TouchCircle_OM::ShowTouchCircle);
  Subscribe(playerInputHandler->OnDragging, &TouchCircle_OM::ChangeTouchCircleColor);
  Subscribe(playerInputHandler->OnEndDragging, &TouchCircle_OM::HideTouchCircle);
}

void TouchCircle_OM::ShowTouchCircle(Vec3 touchPosition) {
  touchCircle->Owner().SetActive(true);
  touchCircle->Get<Box>()->MoveTo(Camera::Main()->WorldToScreen(touchPosition));
}

}  // namespace orbmeld
