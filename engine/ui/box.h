#pragma once

#include <optional>
#include <string>

#include "engine/render/paint.h"
#include "engine/scene/component.h"

namespace engine {

// Points of a rectangle.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace anchor

// Where a box lies in its parent's, in screen pixels with y up.
struct Place {
  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  Vec2 pivot = anchor::kCenter;  // the box's own point that is placed, and that it turns and scales about
  Vec2 offset{0};                // of the pivot, from the anchors
  Vec2 size{0};                  // beyond the span of the anchors

  // A box of that size, its centre offset from a point of the parent.
  static Place At(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, anchor::kCenter, offset, size}; }
  // The same, but measured to the box's own matching edge or corner.
  static Place Against(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, point, offset, size}; }
  static Place Centered(Vec2 size, Vec2 offset = Vec2(0)) { return At(anchor::kCenter, offset, size); }
  // The whole parent, less margins.
  static Place Fill(Insets margins = {});
  // The parent's whole width, along its top or bottom.
  static Place TopBar(float height, float gap = 0);
  static Place BottomBar(float height, float gap = 0);
};

// The rectangle of an object on a canvas. It sets the object's position, so world coordinates there are screen pixels;
// the object's own rotation and scale apply on top. Moving the object itself changes the offset to match. Objects
// without a box between it and the box above are looked through.
class Box : public Component, public Place {
 public:
  explicit Box(const Place& place = {}) : Place(place) {}

  // Always up to date, also right after a change.
  Vec2 Size() const;
  Rect LocalRect() const;
  Rect ScreenRect() const;
  // Changes the offset so that the pivot lies at that point of the screen.
  void MoveTo(Vec2 screenPoint);

 private:
  friend class Arrangement;
  friend class Layout;

  // What the object's position was last worked out from.
  struct Placed {
    Vec2 position{0};
    Vec2 offset{0};
    Handle<Object> parent;
  };

  void OnEnabled() override;

  Rect Surroundings() const;
  Rect RectIn(const Rect& surroundings) const;
  Vec2 AnchorIn(const Rect& surroundings) const;
  void PlaceIn(const Rect& surroundings);

  Vec2 askedSize_{0};  // by its text, along a side of length 0 in a row or column
  std::optional<Placed> placed_;
};

// A child object with a Box.
Object& NewBox(Object& parent, std::string name, const Place& place);

}  // namespace engine
