/*
 * Builds the two bodies of the game, the fruit that bounces and the tower that turns beneath it.
 * The fruit is made at once, while the tower starts as a bare root whose Rotator receives
 * templates: functions that turn an empty object into a ring, a finish or a trunk when they are
 * called. A ring template reads a pattern of slots and sets solid wedges around the axis, with a
 * single trigger on top. Fruit and Tree return the components that the scene then links together.
 */
#include "games/spiralorchard/layout/tree.h"

#include "engine/render/shadow.h"
#include "games/spiralorchard/layout/meshes.h"
#include "games/spiralorchard/layout/tuning.h"
#include "games/spiralorchard/tags.h"
#include "games/spiralorchard/tower/rings.h"
#include "hub/look/icons.h"

namespace spiralorchard {

using namespace engine;

using namespace tuning;

namespace {

constexpr float kFruitScale = 0.44f;
// Both the length of the ray and the height at which the shadow has faded out, so the shadow does
// not vanish abruptly at the end of the reach.
constexpr float kShadowReach = 4;
constexpr float kShadowLift = 0.02f;  // over the leaves that lie on a segment
constexpr float kShadowAlpha = 0.45f;
constexpr float kSplatSize = 0.95f;
constexpr float kTop = kRingThickness / 2;
constexpr float kZoneHeight = 0.05f;
constexpr float kZoneInset = 1;  // degrees, so that a ball that clears a segment clears its zone
// Slots 1, 5 and 9 carry a blossom if they hold leaves. The start ring has a gap at 9, so it shows
// two.
constexpr int kSlotsPerBlossom = 4;
constexpr Vec3 kBlossomPlace{0, kTop + 0.12f, kRingRadius - 0.12f};

// What all the rings of a tower are made from.
struct RingStock {
  // Shared with the Rotator, so that the rings and the tower look at the same selected material.
  std::shared_ptr<GameData> data;
  Mesh leaves = LeafSegmentMesh();
  Mesh brambles = BrambleSegmentMesh();
  Mesh blossom = BlossomMesh();
};

// Two sides, two radii and two heights give the eight corners. A hull is straight between its
// corners, so with a half angle of 15 degrees the middle of the outer face lies at 2.45 * cos 15 =
// 2.37, slightly inside the rim. Yaw 0 points along +z, away from the camera.
shape3d::Hull Wedge(float yaw, float halfDegrees, float bottom, float top) {
  shape3d::Hull wedge;
  for (const float side : {-halfDegrees, halfDegrees}) {
    for (const float radius : {kTrunkRadius, kRingRadius}) {
      for (const float y : {bottom, top}) wedge.points.push_back(AroundAxis(kUp, yaw + side) * Vec3(0, y, radius));
    }
  }
  return wedge;
}

Object& Segment(Object& ring, std::string name, int slot) {
  Object& segment = ring.NewChild(std::move(name));
  // Slot 0 is on the far side and slot 6, at 180 degrees, is under the ball. The object itself is
  // turned, so its collider is made at yaw 0.
  segment.SetLocalEuler({0, slot * kSlotDegrees, 0});
  // No friction here or on the ball, so that a turning ring does not drag at it.
  segment.Add<Collider3D>(Wedge(0, kSlotDegrees / 2, -kTop, kTop)).friction = 0;
  return segment;
}

void Leaves(Object& ring, int slot, const RingStock& stock) {
  Object& segment = Segment(ring, "Leaves", slot);
  segment.tag = kGroundTag;
  Piece& piece = segment.Add<Piece>();
  piece._data = stock.data;
  // The material is asked for when the ring is built, not when its template is made, so a ring
  // takes the colour selected at that time.
  piece._renderer = segment.Add<Model>(stock.leaves, stock.data->GetSelectedMaterial());
  if (slot % kSlotsPerBlossom == 1) segment.NewChild("Blossom", kBlossomPlace).Add<Model>(stock.blossom);
}

void Brambles(Object& ring, int slot, const RingStock& stock) {
  Object& segment = Segment(ring, "Brambles", slot);
  segment.Add<Obstacle>();
  segment.Add<Model>(stock.brambles);
}

// One thin trigger covers all the segments, so a bounce costs one point even on a seam.
void Ring(Object& ring, std::string_view pattern, const RingStock& stock) {
  ring.name = "Ring";
  shape3d::Compound zone;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (pattern[slot] == '.') continue;
    (pattern[slot] == 'x' ? Brambles : Leaves)(ring, slot, stock);
    // The wedge is turned by yaw, because this collider sits on the ring and not on a segment. It
    // spans 0.17 to 0.22 in height and 14 degrees to either side instead of 15.
    zone.hulls.push_back(Wedge(slot * kSlotDegrees, kSlotDegrees / 2 - kZoneInset, kTop, kTop + kZoneHeight));
  }
  ring.Add<Collider3D>(std::move(zone)).isTrigger = true;

  GroundSet& set = ring.Add<GroundSet>();
  set._forcePower = kShatterImpulse;
  set._torquePower = kShatterTorque;
}

Template<> RingTemplate(std::string_view pattern, const RingStock& stock) {
  // Captures by value, as the template outlives the stock in Tree; the copies still share one
  // GameData. The pattern is only a view, so its characters must live as long as the template,
  // which the constants in tuning do.
  return [pattern, stock](Object& ring) { Ring(ring, pattern, stock); };
}

RingList RingTemplates(const RingPatterns& patterns, const RingStock& stock) {
  RingList list;
  for (const std::string_view pattern : patterns) list.push_back(RingTemplate(pattern, stock));
  return list;
}

void FinishRing(Object& ring) {
  ring.name = "FinishRing";
  ring.Add<Model>(FinishMesh());
  // The trigger is 0.44 high and the floor 0.34, so it reaches 0.05 past both faces and a falling
  // ball meets it before it lands.
  ring.Add<Collider3D>(shape3d::Cylinder{kRingRadius, kRingThickness + 2 * kZoneHeight}).isTrigger = true;
  ring.Add<FinishSet>();
  // On a child of its own, which keeps the solid collider apart from the trigger.
  ring.NewChild("Floor").Add<Collider3D>(shape3d::Cylinder{kRingRadius, kRingThickness});
}

void Trunk(Object& trunk) {
  trunk.name = "Trunk";
  trunk.Add<Model>(TrunkMesh());
}

Sprite& JuiceSplat(Object& splat) {
  splat.name = "Splat";
  // Turned to lie flat, facing up.
  splat.SetEuler({90, 0, 0});
  return splat.Add<Sprite>(Paint{.art = Art::Load("spiralorchard/splat")}, Vec2(kSplatSize));
}

ParticleStyle JuiceDrops() {
  return {.burst = 12,
          .duration = 0,
          .playsOnEnable = false,
          .shape = ParticleStyle::Shape::Cone,
          .halfAngle = 65,
          .lifetime = {0.3f, 0.55f},
          .speed = {2, 5},
          .size = {0.07f, 0.18f},
          .gravity = {0, -14, 0}};
}

ParticleStyle PowerSparks() {
  return {.art = Art::Load(hub::look::icon::kSparkle),
          .color = Color::Hex(0xFFD84D),
          .rate = 70,
          .loops = true,
          .radius = kBallRadius,
          .lifetime = {0.2f, 0.4f},
          .speed = {1, 3},
          .size = {0.25f, 0.55f}};
}

Trail& Streak(Object& ball, std::string name, float width, float seconds) {
  Trail& trail = ball.NewChild(std::move(name)).Add<Trail>();
  trail.width = width;
  trail.seconds = seconds;
  trail.alphaAlong = {{0, 0.6f}, {1, 0}};
  return trail;
}

// Lays its object's shadow on whatever the ball would land on. Over a gap, that is a ring further down.
class ShadowCaster : public Component {
  void OnLateFrame() override {
    // Triggers are skipped, or the shadow would lie on a scoring zone. The parent is the ball,
    // whose collider surrounds the start of the ray.
    const Filter solidGround{.layers = ~MaskOf(kDebrisLayer), .triggers = false, .ignored = Owner().Parent()};
    const Hit ground = physics3d::CastRay({Owner().Position(), -kUp}, kShadowReach, solidGround);
    Shadow& shadow = *Get<Shadow>();
    // With no ground within reach the shadow is switched off, and the height set below does not
    // matter.
    shadow.SetEnabled(static_cast<bool>(ground));
    shadow.groundHeight = ground.point.y + kShadowLift;
  }
};

void FruitPicture(Object& ball) {
  // A child, so that scaling the model leaves the ball's collider at its true size.
  Object& picture = ball.NewChild("Picture");
  picture.SetLocalScale(kFruitScale);
  picture.Add<Model>(FruitMesh(), Material{.emission = Color::Hex(0x1C1C1C), .gloss = 0.7f});
  picture.NewChild("Features").Add<Model>(FruitFeaturesMesh());
  Shadow& shadow = picture.Add<Shadow>();
  // Undoes the scale of the picture: 0.6 / 0.44 = 1.36 here comes out as 0.6, the width of the
  // ball.
  shadow.size = Vec2(2 * kBallRadius / kFruitScale);
  shadow.color.a = kShadowAlpha;
  shadow.fadeHeight = kShadowReach;
  picture.Add<ShadowCaster>();
}

}  // namespace

Ball& Fruit() {
  Object& object = NewObject("Ball", kBallStart);
  object.tag = kPlayerTag;
  object.Add<Collider3D>(shape3d::Sphere{kBallRadius}).friction = 0;
  Body3D& body = object.Add<Body3D>();
  // The ball moves only up and down. Steering is done by turning the tower.
  body.positionLocks = {.x = true, .z = true};
  body.rotationLocks = kAllAxes;
  FruitPicture(object);

  Ball& ball = object.Add<Ball>();
  ball._bouncePower = kBouncePower;
  ball._minVelocityPower = kPowerSpeed;
  ball._splat = JuiceSplat;
  ball._splatEffect = object.NewChild("Juice", -kUp * (kBallRadius / 2)).Add<Particles>(JuiceDrops());
  ball._trail = Streak(object, "Trail", kBallRadius, 0.16f);
  ball._trailFX = Streak(object, "PowerTrail", 3 * kBallRadius, 0.25f);
  ball._trailFX->Owner().Add<Particles>(PowerSparks());
  // Starts hidden together with its sparks, which sit on the same object.
  ball._trailFX->Owner().SetActive(false);
  return ball;
}

Rotator& Tree() {
  const RingStock stock{.data = std::make_shared<GameData>()};
  // The colours go into the shared data, so templates made from the stock below see them too.
  for (const Color color : kLeafColors) stock.data->_materialList.push_back(Share({.color = color}));

  Object& root = NewObject("Tower");
  Rotator& rotator = root.Add<Rotator>();
  rotator._rotatorSpeed = kDegreesPerScreen;
  rotator._data = stock.data;
  rotator._startSet = RingTemplate(kStartRing, stock);
  rotator._finishSet = FinishRing;
  rotator._pilar = Trunk;
  // From easy to hard; the position in the list is the only mark of difficulty.
  rotator._obsData = {RingTemplates(kEasyRings, stock), RingTemplates(kMediumRings, stock),
                      RingTemplates(kHardRings, stock)};
  root.Add<RotatorInput>()._rotator = rotator;
  return rotator;
}

}  // namespace spiralorchard
