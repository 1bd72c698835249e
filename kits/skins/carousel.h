#pragma once

#include <limits>
#include <vector>

#include "engine/scene/component.h"

namespace kits {

// A row of models that the player swipes. It snaps to the one nearest the centre, which stands out and turns slowly.
// The models are its object's children, and all positions are in that object's space.
class Carousel : public engine::Component {
 public:
  float minCharacterScale = 1;
  float maxCharacterScale = 1.5f;
  float spaceBetweenCharacters = 10;
  float movingAmount = 2;  // how far along z the centred model stands out
  float thresholdX = 5;    // a swipe moves the row once it has gone this many pixels sideways
  float thresholdY = std::numeric_limits<float>::infinity();  // and no more than this many up or down
  float rotatingSpeed = 50;
  float turnBackSpeed = 180;
  float snappingTime = 0.3f;
  float scrollingSpeed = 0.25f;
  engine::Vec3 characterPosition{0};
  engine::Vec3 originalScale{1};
  engine::Vec3 originalAngles{0};

  std::vector<engine::Handle<engine::Object>> listCharacter;
  engine::Handle<engine::Object> currentCharacter;
  engine::Handle<engine::Object> lastCurrentCharacter;  // the centred one before the last swipe

  virtual engine::Handle<engine::Object> GetNearestCharacter() const;

 protected:
  // Takes the models of `listCharacter` in and lays them out round that one, or round the nearest that there is.
  void LineUp(int centredIndex);
  // To be called in every frame.
  void FollowFinger();

  // Another layout than the row overrides these two, and GetNearestCharacter.
  virtual void MoveRow(float distance);
  virtual engine::Routine BringToCentre();

  void MoveAndScaleCharacter(engine::Object& charTrans, engine::Vec3 moveVector) const;
  void StartRotateCurrentCharacter();
  void StopRotateCurrentCharacter(bool isResetRotation);

 private:
  // The finger has let go, and `currentCharacter` is on its way to the centre.
  virtual void OnSnap() {}
  void OnEnabled() override;

  void Swipe();
  void Snap();
  engine::Routine SnappingAndRotating();
  engine::Routine RotatingCharacter(engine::Handle<engine::Object> charTrans) const;
  engine::Routine ResetingCharRotation(engine::Handle<engine::Object> charTrans) const;

  engine::Vec2 firstPos{0};
  engine::Vec2 currentPos{0};
  double firstTime = 0;
  double currentTime = 0;
  bool isMoving = false;
  bool isCurrentCharRotating = false;
  engine::RoutineHandle rotateCR;
  engine::RoutineHandle snapCR;
};

}  // namespace kits
