#include "games/wonderrail/layout/templates.h"

#include <algorithm>
#include <numbers>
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

constexpr float kTrackTop = 0.5f;
constexpr float kChamfer = 0.06f;
constexpr float kPastelDepth = 0.38f;  // how far below white a part's weakest channel lies
constexpr float kGreySpread = 0.2f;    // channels closer than this have little hue, and fade to white
constexpr Color kPartWall = Color::Hex(0xE6DCFF);
constexpr Color kPartFoot = Color::Hex(0x8F7FE0);
constexpr float kShadowSize = 0.6f;

constexpr float kStripeHalfWidth = 0.08f;
constexpr Color kBallColor = Color::Hex(0x33288C);
constexpr float kGemRadius = 0.3f;
constexpr float kGemTable = 0.17f;  // the radius of its flat top
constexpr float kGemGirdle = 0.16f;
constexpr float kGemHeight = 0.32f;
constexpr Material kGem{.color = Color::Hex(0xFF2E88), .emission = Color::Hex(0x2A0614), .gloss = 0.8f};

// Shows any colour as the pastel of its hue, so that random ones go together and none is muddy.
class PastelModel : public Model {
 public:
  using Model::Model;

  void SetColor(Color color) override {
    const auto [least, most] = std::minmax({color.r, color.g, color.b});
    const Color lack = Color{most, most, most, color.a} - color;
    Model::SetColor(kWhite - lack * (kPastelDepth / std::max(most - least, kGreySpread)));
  }
};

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
    size = Vec2(kShadowSize);
    groundHeight = kTrackTop;
  }

 private:
  void OnLateFrame() override { size = Vec2(Get<Body3D>()->Kind() == BodyKind::Kinematic ? kShadowSize : 0); }
};

Color BallPaint(Vec3 point) { return std::abs(point.y) < kStripeHalfWidth ? hub::look::kGold : kBallColor; }

Color PartPaint(Vec3 point) {
  if (point.y < 0) return kPartFoot;
  return point.y < kTrackTop - kChamfer / 2 ? kPartWall : kWhite;
}

// A unit cube with a chamfered top, turned from a profile because a bevelled box has five times the faces.
Mesh PartMesh() {
  constexpr float kCorner = std::numbers::sqrt2_v<float> / 2;
  const std::vector<Vec2> profile = {
      {kCorner, -kTrackTop}, {kCorner, kTrackTop - kChamfer}, {kCorner - kChamfer, kTrackTop}, {0, kTrackTop}};
  return MeshBuilder().Sides(4).Faceted().At(Vec3(0), {0, 45, 0}).Lathe(profile).Shade(PartPaint).Build();
}

Mesh GemMesh() {
  const std::vector<Vec2> profile = {
      {0, -kGemRadius}, {kGemRadius, kGemGirdle}, {kGemTable, kGemHeight}, {0, kGemHeight}};
  return MeshBuilder().Sides(6).Faceted().Lathe(profile).Build();
}

BallView& Ball(Object& object) {
  static const Mesh mesh = MeshBuilder().Sphere(kBallRadius).Pattern(BallPaint).Build();
  object.name = "Ball";
  object.Add<EntityLinkView>();
  object.Add<Collider3D>(shape3d::Sphere{kBallRadius});
  object.Add<Body3D>(BodyKind::Kinematic).rotationLocks = kAllAxes;
  object.Add<TrackShadow>();
  Trail& trail = object.Add<Trail>();
  trail.width = kBallRadius;
  trail.color = hub::look::kTangerine;

  Object& shape = object.NewChild("Shape");
  shape.Add<Model>(mesh, Material{.gloss = 0.9f});
  shape.Add<Roll>();
  return object.Add<BallView>();
}

BlockPartView& Part(Object& object) {
  static const Mesh mesh = PartMesh();
  object.name = "Part";
  object.layer = kPartLayer;
  object.Add<Collider3D>(shape3d::Box{});
  object.Add<Body3D>(BodyKind::Kinematic);
  object.Add<PastelModel>(mesh);
  return object.Add<BlockPartView>();
}

BlockView& Block(Object& object) {
  object.name = "Block";
  object.Add<EntityLinkView>();
  return object.Add<BlockView>();
}

CrystalView& Crystal(Object& object) {
  static const Mesh mesh = GemMesh();
  object.name = "Crystal";
  object.layer = kCrystalLayer;
  object.Add<EntityLinkView>();
  object.Add<Collider3D>(shape3d::Sphere{kGemRadius}).isTrigger = true;
  object.Add<Body3D>(BodyKind::Kinematic);
  object.Add<Model>(mesh, kGem);
  object.Add<TrackShadow>();
  return object.Add<CrystalView>();
}

}  // namespace

PrefabsSettings Prefabs() { return {Ball, Part, Block, Crystal}; }

}  // namespace WonderRail::layout
