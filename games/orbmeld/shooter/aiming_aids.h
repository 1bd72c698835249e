#pragma once

#include "engine/render/paint.h"
#include "engine/ui/graphic.h"

// What the player sees of a drag.
namespace orbmeld {

class MainSceneInstaller_OM;
class PlayerInputHandler_OM;

// Points the way that the ball will go.
class AimArrow_OM : public engine::Component {
 public:
  struct Setting {
    float angleOffset = -90;
    engine::Vec3 axis{1, 0, 0};
    engine::Color shootableColor = engine::kWhite;
    engine::Color disableColor = engine::kWhite;  // while the drag goes towards the board

    float AngleOffset() const { return angleOffset; }
    engine::Vec3 Axis() const { return axis; }
    engine::Color ShootableColor() const { return shootableColor; }
    engine::Color DisableColor() const { return disableColor; }
  };

  engine::Handle<MainSceneInstaller_OM> mainSceneInstaller;
  engine::Handle<engine::Tintable> arrowImage;
  engine::Handle<engine::Object> aimArrow;
  engine::Handle<PlayerInputHandler_OM> playerInputHandler;

 private:
  void OnWake() override;
  void Turn(engine::Vec3 startPosition, engine::Vec3 currentPosition);
  void Hide();

  const Setting* setting_ = nullptr;
  engine::Quat originalRotation = engine::kNoRotation;
  bool disableColorFlag = false;
};

// A bar as long as the drag, which keeps its proportions.
class ForceLine_OM : public engine::Component {
 public:
  struct Setting {
    float minSizeClamp = 0;
    float maxSizeClamp = 5;

    float MinSizeClamp() const { return minSizeClamp; }
    float MaxSizeClamp() const { return maxSizeClamp; }
    void Validate() { minSizeClamp = std::clamp(minSizeClamp, 0.f, maxSizeClamp); }
  };

  engine::Handle<PlayerInputHandler_OM> playerInputHandler;
  engine::Handle<engine::Object> forceLineScaleObject;
  engine::Handle<MainSceneInstaller_OM> mainSceneInstaller;

 private:
  void OnWake() override;
  void EnableForceLine();
  void ScaleForceLine(engine::Vec3 startPosition, engine::Vec3 currentPosition);
  void DisableForceLine() { forceLineScaleObject->SetActive(false); }

  const Setting* setting_ = nullptr;
  engine::Vec3 minScale{0};
  float scaleXYRate = 1;
};

// Marks where the drag began.
class TouchCircle_OM : public engine::Component {
 public:
  engine::Handle<engine::Image> touchCircle;
  engine::Color shootableColor = engine::kWhite;
  engine::Handle<PlayerInputHandler_OM> playerInputHandler;

 private:
  void OnWake() override;
  void ShowTouchCircle(engine::Vec3 touchPosition);
  // The circle keeps its colour however far the finger goes.
  void ChangeTouchCircleColor() {}
  void HideTouchCircle() { touchCircle->Owner().SetActive(false); }
};

}  // namespace orbmeld
