/*
 * Runs the parts of the view that need no input from the player: the camera's pursuit of the ball,
 * the background's colour and the frame rate. The first two work in Tick on values from the shared
 * settings, which must outlive them; the last acts once at the start.
 */
#pragma once

#include "engine/frame/lifecycle.h"
#include "engine/render/camera.h"
#include "games/wonderrail/ecs/container.h"
#include "games/wonderrail/settings.h"

namespace WonderRail {

// Keeps the camera at its first offset from the ball, until the ball falls.
class CameraFollowSystem : public Service {
 public:
  CameraFollowSystem(EcsWorld& world, CameraView& view, const GameSettings& settings)
      : world_(world), cameraView(view), gameSettings(settings), initialPosition(view.Owner().Position()) {}

  void Tick() override {
    engine::Object& camera = cameraView->Owner();
    for (const int ball : world_.Filter<BallComponent, FallingComponent>()) {
      const engine::Vec3 target = world_.Get<ViewLinkComponent>(ball).Transform->Position() + initialPosition;
      // Closes a share of the gap each frame: a rate of 5 at 60 frames a second covers about 8%,
      // so the camera eases in behind the ball.
      camera.SetPosition(engine::Lerp(camera.Position(), target, gameSettings.CameraLerpRate * engine::time::Delta()));
    }
  }

 private:
  EcsWorld& world_;
  engine::Handle<CameraView> cameraView;
  const GameSettings& gameSettings;
  // The camera's position at construction, which serves as the offset because the ball is taken to
  // start at the origin.
  engine::Vec3 initialPosition;
};

// Swings the background between two colours.
class BackgroundColorSystem : public Service {
 public:
  explicit BackgroundColorSystem(const GameSettings& settings) : gameSettings(settings) {}

  void Initialize() override { cam = engine::Camera::Main(); }
  void Tick() override {
    const float duration = gameSettings.BackgroundChangeDuration;
    // With a duration of 5 the share is 0.5 at 2.5 s, 1 at 5 s and back to 0 at 10 s.
    const float share = engine::PingPong(static_cast<float>(engine::time::Now()), duration) / duration;
    cam->SetBackground(engine::Lerp(gameSettings.BackgroundColor1, gameSettings.BackgroundColor2, share));
  }

 private:
  const GameSettings& gameSettings;
  engine::Handle<engine::Camera> cam;
};

// Matches the frame rate to the display, if that tells its rate.
class AndroidRefreshRateFix : public Service {
 public:
  void Initialize() override {
    // Read once, so a later change of the display's rate is not followed.
    if (const int rate = engine::lifecycle::DisplayRefreshRate(); rate > 0) engine::lifecycle::SetFrameRate(rate);
  }
};

}  // namespace WonderRail
