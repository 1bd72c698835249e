/*
 * Turns bare objects into slabs and into the effects that a slab sets off. Slab stores
 * PerfectFlash, PerfectWord and FallingPiece as functions on the MovingCube, to be run later on
 * new objects. What depends on an effect's final place or size waits for the OnStart of Ripple,
 * Praise or BreakAway. Slab meshes and colliders are one unit each way, so the object's scale sets
 * the size of both.
 */
#include "games/slabtower/layout/templates.h"

#include "engine/animation/tween.h"
#include "engine/effects/particles.h"
#include "engine/physics3d/physics3d.h"
#include "games/slabtower/layout/meshes.h"
#include "games/slabtower/layout/tuning.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"

namespace SlabTower::layout {

using namespace engine;
using namespace tuning;

namespace {

constexpr float kArrivalSeconds = 0.16f;

constexpr Vec3 kLyingFlat{90, 0, 0};
constexpr float kRippleStroke = 0.022f;
constexpr Vec3 kRippleReach{1.7f, 1.7f, 1};
constexpr float kRippleSeconds = 0.7f;

constexpr Vec3 kWordPlace{-5.6f, 0, -5.6f};  // behind the tower, which on the screen is above it
constexpr float kWordSize = 1.45f;
constexpr float kWordOutline = 0.09f;
constexpr float kWordRise = 1.2f;
constexpr float kWordPopSeconds = 0.25f;
constexpr float kWordRiseSeconds = 1;

constexpr float kTippingSpeed = 1.2f;
constexpr float kTippingSpin = 1.8f;

ParticleStyle Sparkles(float radius) {
  return {.art = Art::Load(hub::look::icon::kSparkle),
          .palette = {kWhite, hub::look::kGold.Lighter(0.4f)},
          .burst = 16,
          .duration = 0,
          .shape = ParticleStyle::Shape::FlatCircle,
          .radius = radius,
          .lifetime = {0.5f, 0.9f},
          .speed = {2, 6},
          .size = {0.45f, 0.95f},
          .spin = {-120, 120},
          .gravity = {0, 7, 0},
          .drag = 3,
          .sizeOverLife = {{0, 0.3f}, {0.2f, 1}, {1, 0.2f}}};
}

ParticleStyle Crumbs(Color color, Vec3 size) {
  return {.color = color.Lighter(0.5f),
          .burst = 14,
          .duration = 0,
          .shape = ParticleStyle::Shape::Box,
          .box = size,
          .lifetime = {0.35f, 0.7f},
          .speed = {1, 6},
          .size = {0.12f, 0.3f},
          .gravity = {0, -22, 0}};
}

// Spreads a ring and sparkles from the flash, once that has its size.
class Ripple : public Component {
  void OnStart() override {
    ScaleTo(Owner(), kRippleReach, kRippleSeconds).Ease(Ease::OutCubic);
    FadeTo(Get<Sprite>(), 0, kRippleSeconds).Ease(Ease::InQuad);

    // The flash lies flat, so its own x and y span the ground. Half the diagonal lets the circle
    // reach the corners: for a 5 by 5 flash, about 7.07 / 2 = 3.54.
    const Vec3 size = Owner().WorldScale();
    PlayParticles(Sparkles(glm::length(Vec2(size)) / 2), Owner().Position());
  }
};

// Pops the word up and lets it drift, once it has its place.
class Praise : public Component {
  // PerfectWord leaves the scale at 0, so the word is unseen until this grows it. OutBack goes a
  // little past full size before it settles, while the drift lasts the full second.
  void OnStart() override {
    ScaleTo(Owner(), Vec3(1), kWordPopSeconds).Ease(Ease::OutBack);
    MoveTo(Owner(), Owner().Position() + kUp * kWordRise, kWordRiseSeconds);
  }
};

// Tips a cut piece away from the tower, in a puff of crumbs.
class BreakAway : public Component {
  void OnStart() override {
    // Needs LastCube to be set, with its centre apart from the piece's, or there is no direction
    // to take.
    const Vec3 outwards = Normalized(Owner().Position() - MovingCube::LastCube->Owner().Position());
    Get<Body3D>()->SetVelocity(outwards * kTippingSpeed);
    // The axis is level and at right angles to the push. For outwards = (1, 0, 0) the cross
    // product is (0, 0, -1), which turns the outer edge downwards.
    Get<Body3D>()->SetAngularVelocity(glm::cross(kUp, outwards) * kTippingSpin);
    PlayParticles(Crumbs(Get<Model>()->GetColor(), Owner().LocalScale()), Owner().Position());
  }
};

Sprite& PerfectFlash(Object& object) {
  object.name = "PerfectFlash";
  object.SetEuler(kLyingFlat);

  // As a child it takes on the flash's size: with a reach of 1.7, a flash 5 wide gets a ring 8.5
  // wide. Its own sprite lets it fade apart from the flash.
  Object& ripple = object.NewChild("Ripple");
  ripple.Add<Sprite>(Paint{.stroke = kRippleStroke}, Vec2(1));
  ripple.Add<Ripple>();
  return object.Add<Sprite>(Paint{.color = kWhite}, Vec2(1));
}

WorldText& PerfectWord(Object& object) {
  object.name = "PerfectWord";
  object.SetPosition(kWordPlace);
  object.SetLocalScale(0);
  object.Add<Praise>();

  const TextStyle style{
      .font = Font::Title(), .size = kWordSize, .outline = kWordOutline, .outlineColor = hub::look::kInk};
  WorldText& word = object.Add<WorldText>(hub::Tr("SLABTOWER_PERFECT"), style);
  word.facesCamera = true;
  word.overModels = true;
  return word;
}

Model& FallingPiece(Object& object) {
  object.name = "FallingPiece";
  object.Add<Collider3D>(shape3d::Box{});
  object.Add<Body3D>();
  object.Add<BreakAway>();
  return object.Add<Model>(SlabMesh());
}

}  // namespace

MovingCube& Slab(Object& object) {
  object.name = "Slab";
  object.SetLocalScale(kSlabSize);
  object.Add<Collider3D>(shape3d::Box{});

  MovingCube& slab = object.Add<MovingCube>();
  // The model sits on a child, so that ArrivingSlab can grow what is seen from nothing while the
  // object's own scale and collider keep their full size.
  slab._renderer = object.NewChild("Shape").Add<Model>(SlabMesh());
  slab._perfectVfx = PerfectFlash;
  slab.perfectText = PerfectWord;
  slab._fallingCubePrefab = FallingPiece;
  return slab;
}

MovingCube& ArrivingSlab(Object& object) {
  MovingCube& slab = Slab(object);
  Object& shape = slab._renderer->Owner();
  shape.SetLocalScale(0);
  ScaleTo(shape, Vec3(1), kArrivalSeconds).Ease(Ease::OutCubic);
  return slab;
}

}  // namespace SlabTower::layout
