#pragma once

#include <string>

#include "engine/ui/box.h"

namespace engine {

// A sheet of controls over the cameras, drawn parents first and children in order. While disabled it neither draws nor
// takes touches, and its components keep running. One without a Box above it covers the screen; one inside another is
// drawn in its place there.
class Canvas : public Component {
 public:
  explicit Canvas(int drawOrder = 0) : order(drawOrder) {}

  int order;  // higher ones are drawn later and touched first
  // For what lies over the games, such as an app's own panels: a touch that comes down on a control of this canvas, or
  // of one inside it, is kept from the games and colliders for as long as it lasts, while the controls get it as ever.
  bool coversGames = false;

 private:
  void OnWake() override;
};

// An object with a canvas and a Box that fills the screen: a new root, or a child.
Canvas& NewCanvas(std::string name, int order = 0);
Canvas& NewCanvas(Object& parent, std::string name, int order = 0);

// Fades, locks or lets touches through everything at and under its object.
class Group : public Component, public Tintable {
 public:
  float alpha = 1;
  bool interactable = true;
  bool takesTouches = true;

  Color GetColor() const override { return kWhite.WithAlpha(alpha); }
  void SetColor(Color color) override { alpha = color.a; }
};

// Hides what lies under its object and outside its box, from sight and touch.
class Clipper : public Component {};

}  // namespace engine
