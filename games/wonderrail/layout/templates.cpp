#include "games/wonderrail/layout/templates.h"

#include "engine/effects/trail.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"
#include "engine/render/shadow.h"
#include "games/wonderrail/layout/tuning.h"
#include "hub/look/palette.h"

namespace WonderRail::layout {

using namespace engine;

namespace {

// A part's random colour is dimmed and then lifted, which makes a pastel of any of them.
constexpr Color kPartSide{0.5f, 0.5f, 0.5f};
constexpr Color kPartInlay{0.64f, 0.64f, 0.64f};
constexpr Color kPastelLift{0.38f, 0.38f, 0.42f};
constexpr Vec2 kInlaySize{0.86f};
constexpr float kTrackTop = 0.5f;
constexpr float kInlayHeight = kTrackTop + 0.004f;

constexpr float kStripeHalfWidth = 0.08f;
constexpr float kGemRadius = 0.26f;
constexpr float kGemHeight = 0.42f;
constexpr Color kGemGlow{0.3f, 0.2f, 0};

// Rolls the ball's shape by as far as the ball has moved.
class Roll : public Component {
  void OnStart() override { last_ = Owner().Position(); }
  void OnLateFrame() override {
    const Vec3 axis = glm::cross(kUp, Owner().Position() - last_);
    last_ = Owner().Position();
    if (Normalized(axis) != Vec3(0)) Owner().TurnAround(Normalized(axis), Degrees(glm::length(axis) / kBallRadius));
  }

  Vec3 last_{0};
};

// A shadow on the track, which goes when its body drops.
class TrackShadow : public Shadow {
 public:
  TrackShadow() {
    size = Vec2(0.6f);
    groundHeight = kInlayHeight;
  }

 private:
  void OnLateFrame() override { size = Get<Body3D>()->Kind() == BodyKind::Kinematic ? Vec2(0.6f) : Vec2(0); }
};

Color BallPaint(Vec3 point) { return std::abs(point.y) < kStripeHalfWidth ? kWhite : hub::look::kInk; }

BallView& Ball(Object& object) {
  static const Mesh mesh = MeshBuilder().Sphere(kBallRadius).Pattern(BallPaint).Build();
  object.name = "Ball";
  object.Add<EntityLinkView>();
  object.Add<Collider3D>(shape3d::Sphere{kBallRadius});
  object.Add<Body3D>(BodyKind::Kinematic).rotationLocks = kAllAxes;
  object.Add<TrackShadow>();
  object.Add<Trail>().width = kBallRadius;

  Object& shape = object.NewChild("Shape");
  shape.Add<Model>(mesh, Material{.gloss = 0.9f});
  shape.Add<Roll>();
  return object.Add<BallView>();
}

BlockPartView& Part(Object& object) {
  static const Mesh mesh =
      MeshBuilder().Tint(kPartSide).Box(Vec3(1)).Tint(kPartInlay).At({0, kInlayHeight, 0}).Plane(kInlaySize).Build();
  object.name = "Part";
  object.layer = kPartLayer;
  object.Add<Collider3D>(shape3d::Box{});
  object.Add<Body3D>(BodyKind::Kinematic);
  object.Add<Model>(mesh, Material{.emission = kPastelLift});
  return object.Add<BlockPartView>();
}

BlockView& Block(Object& object) {
  object.name = "Block";
  object.Add<EntityLinkView>();
  return object.Add<BlockView>();
}

CrystalView& Crystal(Object& object) {
  static const Mesh mesh =
      MeshBuilder().Sides(6).Faceted().Lathe({{0, -kGemRadius}, {kGemRadius, kGemHeight / 4}, {0, kGemHeight}}).Build();
  object.name = "Crystal";
  object.layer = kCrystalLayer;
  object.Add<EntityLinkView>();
  object.Add<Collider3D>(shape3d::Sphere{kGemRadius}).isTrigger = true;
  object.Add<Body3D>(BodyKind::Kinematic);
  object.Add<Model>(mesh, Material{.color = hub::look::kGold, .emission = kGemGlow});
  object.Add<TrackShadow>();
  return object.Add<CrystalView>();
}

}  // namespace

PrefabsSettings Prefabs() { return {Ball, Part, Block, Crystal}; }

}  // namespace WonderRail::layout
