#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace engine {

// A vertical gradient over the whole screen.
struct Sky {
  Color top = kBlack;
  Color bottom = kBlack;
  std::optional<Color> middle;
};

// Fades models into the sky behind them, or into a colour.
struct Fog {
  enum class By { Distance, Height };

  By by = By::Distance;
  float clearAt = 0;  // a distance from the camera, or a height in the world
  float fullAt = 0;
  std::optional<Color> color;
};

// One warm key light, and a fill that runs from the sky's colour above to the ground's below.
struct Lighting {
  Vec3 direction{0.2f, -0.84f, 0.5f};  // the way the light travels
  Color key{0.46f, 0.43f, 0.37f};
  Color skyFill{0.62f, 0.64f, 0.70f};
  Color groundFill{0.44f, 0.41f, 0.46f};
};

// Looks along its object's forward and fills the screen.
class Camera : public Component {
 public:
  Camera();

  // The switched-on camera of the lowest order. It can be found while the scene is still waking.
  static Handle<Camera> Main();

  bool orthographic = true;
  float halfHeight = 5;    // of the view, when orthographic
  float fieldOfView = 60;  // vertical, when not
  // Keeps the width that the view has on the shortest screen, so that a taller one shows more instead of less.
  bool keepsWidth = false;
  float nearPlane = 0.3f;  // may be negative when orthographic
  float farPlane = 1000;
  LayerMask layers = kAllLayers;
  int order = 0;  // higher ones draw later

  std::optional<Sky> sky = Sky{};  // without one, the camera draws over those before it
  std::optional<Fog> fog;
  Lighting lighting;

  void SetBackground(Color color) { sky = Sky{color, color}; }

  // Half the width and height of what is seen at that distance.
  Vec2 HalfView(float depth = 1) const;
  // On the screen, x and y are pixels; in the viewport they run from 0 to 1. z is the distance along the view.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ScreenToWorld(Vec2 pixel, float depth = 0) const;
  Vec3 ViewportToWorld(Vec2 point, float depth = 0) const;
  Ray RayThrough(Vec2 pixel) const;
};

}  // namespace engine
