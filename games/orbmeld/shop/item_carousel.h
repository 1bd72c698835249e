#pragma once

#include "engine/render/camera.h"
#include "kits/skins/skin_store.h"

namespace orbmeld {

enum class ScrollerStyle_OM { Line, Circle };

// The motion of the shop's carousel: the usual row, or a ring that turns.
class ItemCarousel : public kits::SkinStore {
 public:
  ItemCarousel();

  engine::Handle<engine::Camera> itemScrollerCamera;
  ScrollerStyle_OM scrollerStyle = ScrollerStyle_OM::Line;
  float itemScrollerRadius = 100;

  // The row's tuning, under the names that this shop has for it.
  float& minScale = minCharacterScale;
  float& maxScale = maxCharacterScale;
  float& itemSpace = spaceBetweenCharacters;
  float& moveForwardAmount = movingAmount;
  float& swipeThresholdX = thresholdX;
  float& rotateSpeed = rotatingSpeed;
  float& snapTime = snappingTime;
  float& resetRotateSpeed = turnBackSpeed;
  float& scrollSpeedFactor = scrollingSpeed;
  engine::Vec3& centerPoint = characterPosition;
  engine::Vec3& originalRotation = originalAngles;

  engine::Handle<engine::Object> GetNearestCharacter() const override;

 protected:
  // Lays the models out round that one, or round the nearest that there is.
  void Arrange(int index);

 private:
  bool IsRing() const { return scrollerStyle == ScrollerStyle_OM::Circle; }

  void MoveRow(float distance) override;
  engine::Routine BringToCentre() override;

  engine::Handle<engine::Object> FindItemNearestToCenterCircleVer() const;
  engine::Routine SnapAndRotateCircleVer();
  void TurnRingTo(float angle);
  void MoveAndScaleCircleVer(engine::Object& item, int index) const;

  // In radians.
  float itemAngleSpace = 1;
  float currentAngle = 0;  // within one full turn
};

}  // namespace orbmeld
