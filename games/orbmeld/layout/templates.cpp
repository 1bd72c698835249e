/*
 * Assembles the objects that are made during play: balls, coins and the dishes that show ball sets
 * in the shop. A ball or coin starts as an empty object and is given its look, collider and game
 * components here, in code. Ball sets are lists of functions that capture a look and a colour, so
 * nothing is built until one of them is called with an object. Balls share the way they are
 * dressed with the title and the shop, while physics, score and sound are added just to those in
 * play.
 */
#include "games/orbmeld/layout/templates.h"

#include "engine/animation/tween.h"
#include "engine/effects/trail.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/shadow.h"
#include "engine/text/world_text.h"
#include "games/orbmeld/balls/ball_physic_handler.h"
#include "games/orbmeld/layout/effects.h"
#include "games/orbmeld/layout/style.h"
#include "games/orbmeld/layout/tuning.h"

namespace orbmeld::layout {

using namespace engine;
using namespace tuning;

namespace {

constexpr Vec2 kShadowSize{2.5f};
constexpr Color kShadowColor = kNight.WithAlpha(0.5f);

constexpr float kNumberSize = 1.6f;
constexpr float kNumberOutline = 0.13f;
constexpr float kStreakSpeed = 2.5f;
constexpr float kLoudestKnock = 8;  // the speed of a meeting that is heard at full volume

constexpr float kDishRadius = 1;
constexpr float kDishBallRadius = 0.34f;
constexpr float kDishBallCircle = 0.6f;
constexpr float kDishBallTilt = 25;

// How a ball on the table looks and sounds: it rolls, streaks when fast, knocks, and wears its score.
class Liveliness : public Component {
 public:
  Handle<Ball_OM> ball;
  Handle<WorldText> number;
  Handle<Trail> streak;

 private:
  void OnStart() override { Twinkle(Owner().Position(), ball->Color()); }

  void OnStep() override {
    // While the body is kinematic its movement does not come from physics, so no roll is worked
    // out from its velocity.
    if (ball->BallPhysicHandler->IsKinematic()) return;
    Body3D& body = *ball->RigidBody;
    // Colliders have no friction, so contact would never make a ball roll; the spin is set to
    // match the speed instead. The local scale is the radius: at speed 1 and radius 0.25 the ball
    // turns at 4 radians a second, about the level axis across its path.
    body.SetAngularVelocity(glm::cross(kUp, body.Velocity()) / Owner().LocalScale().y);
  }

  void OnLateFrame() override {
    streak->emitting = glm::length(ball->RigidBody->Velocity()) > kStreakSpeed;
    // A ball that has not merged yet, with a score of 1, wears no number.
    number->SetEnabled(ball->CurrentScore > 1);
    number->text = std::to_string(ball->CurrentScore);
  }

  void OnContactBegin(const Contact& contact) override {
    // Volume grows with the speed at which the two meet: 4 plays at half volume, 8 and above at
    // full.
    const float volume = Clamp01(glm::length(contact.relativeVelocity) / kLoudestKnock);
    Gearkit::SoundManager_OM& sounds = *Gearkit::SoundManager_OM::Instance;
    sounds.PlaySound(sounds.tick, true, volume);
  }
};

WorldText& Number(Object& ball) {
  const TextStyle style{.font = Font::Title(), .size = kNumberSize, .outline = kNumberOutline, .outlineColor = kNight};
  WorldText& number = ball.Add<WorldText>("", style);
  number.facesCamera = true;
  // The text sits at the ball's centre, where the ball itself would otherwise cover it.
  number.overModels = true;
  number.order = kNumbers;
  return number;
}

Trail& Streak(Object& object, Color color) {
  Trail& streak = object.Add<Trail>();
  streak.color = color.WithAlpha(0.5f);
  // A width of 0.4, a little less than the ball's 0.5, keeps the streak behind the ball. Coins use
  // the same width.
  streak.width = kBallRadius * 1.6f;
  streak.seconds = 0.22f;
  streak.spacing = 0.15f;
  streak.order = kEffects;
  return streak;
}

void GroundShadow(Object& object, Vec2 size, float floorHeight) {
  Shadow& shadow = object.Add<Shadow>();
  shadow.size = size;
  shadow.color = kShadowColor;
  shadow.groundHeight = floorHeight;
  shadow.order = kShadows;
}

void RollingBody(Object& object) {
  // The radius is 1 because the object's scale makes it the ball's real radius.
  Collider3D& collider = object.Add<Collider3D>(shape3d::Sphere{.radius = 1});
  collider.friction = 0;
  collider.bounciness = kBallBounce;

  Body3D& body = object.Add<Body3D>();
  // Without gravity and with the height locked, balls stay in one plane and need no floor
  // collider. Drag is then what brings them to rest between knocks.
  body.gravityScale = 0;
  body.positionLocks.y = true;
  body.drag = kBallDrag;
}

// Turns an empty object into a complete ball in play. The scale is set to the radius because model
// and collider are both made for a radius of 1.
Ball_OM& Ball(Object& object, BallLook look, BallType_OM type) {
  object.name = fmt::format("{}Ball", NameOf(type));
  object.SetLocalScale(kBallRadius);
  DressAsBall(object, look, type, kFloorHeight);
  RollingBody(object);

  Ball_OM& ball = object.Add<Ball_OM>();
  ball.type = type;
  ball.deathEffect = Burst;
  ball.deathEffectColor = ColorOf(type);
  object.Add<BallMovement_OM>();
  object.Add<BallPhysicHandler_OM>().physicParam = ball;

  Liveliness& liveliness = object.Add<Liveliness>();
  liveliness.ball = ball;
  liveliness.number = Number(object);
  liveliness.streak = Streak(object, ColorOf(type));
  return ball;
}

BallSet_OM BallSet(BallLook look) {
  const auto of = [look](BallType_OM type) -> BallTemplate {
    // Look and type are captured by value, since these functions outlive this call.
    return [look, type](Object& object) -> Ball_OM& { return Ball(object, look, type); };
  };
  using enum BallType_OM;
  // Filled in by position, so the order has to match the members of BallSet_OM. Swapping two
  // entries would still compile and hand out the wrong colours.
  return {of(Red), of(Purple), of(Yellow), of(Green), of(Blue), of(Grey)};
}

Mesh DishMesh() {
  // Neighbouring profiles share their end points, such as {1.05, -0.1}, so the change of colour
  // leaves no gap. The felt ends up at height 0, on which Dish rests its balls.
  static const Mesh mesh = MeshBuilder()
                               .Sides(28)
                               .Tint(kDarkWood)
                               .Lathe({{0.55f, -0.5f}, {0.45f, -0.32f}, {1.05f, -0.1f}})
                               .Tint(kWood)
                               .Lathe({{1.05f, -0.1f}, {1.16f, 0}, {1.12f, 0.1f}, {1.03f, 0.09f}, {kDishRadius, 0}})
                               .Tint(kViolet.Darker(0.15f))
                               .Lathe({{kDishRadius, 0}, {0, 0}})
                               .Build();
  return mesh;
}

// A set's five colours on a felted dish, looking outwards.
void Dish(Object& object, BallLook look) {
  object.name = "BallSet";
  object.Add<Model>(DishMesh());

  float yaw = 0;
  for (const BallType_OM type : kBallColors) {
    // The tilt is applied first and the turn second, so that each ball leans the same way as seen
    // from the middle. With five colours the step is 72 degrees, which puts neighbours about 0.705
    // apart, just more than their diameter of 0.68.
    const Quat turn = AroundAxis(kUp, yaw);
    Object& ball = object.NewChild("Ball", turn * Vec3(0, kDishBallRadius, -kDishBallCircle));
    ball.SetLocalRotation(turn * AroundAxis(kRight, -kDishBallTilt));
    ball.SetLocalScale(kDishBallRadius);
    DressAsBall(ball, look, type, 0);
    yaw += 360.f / kBallColors.size();
  }
}

// Stands in the x-y plane.
Mesh CoinMesh() {
  constexpr int kStarCorners = 10;
  std::vector<Vec2> star;
  for (int i = 0; i < kStarCorners; ++i) {
    // Even corners are the points of the star and odd ones the notches between them, which makes
    // five points.
    star.push_back(FromHeading(90 + 360.f * static_cast<float>(i) / kStarCorners) * (i % 2 ? 0.27f : 0.6f));
  }
  MeshBuilder coin = MeshBuilder().Sides(16).At(Vec3(0), kLyingFlat);
  // The face reaches to 0.8 and the raised rim starts at 0.78, so the two overlap and show no
  // seam.
  coin.Tint(kBrass).Sector(0.78f, 1, 0.3f, 0, 360).Tint(Color::Hex(0xE89A1C)).Cylinder(0.8f, 0.18f);
  // The new At drops the lying rotation, which the ring and the disc needed but the star does not.
  return coin.At(Vec3(0)).Tint(kBrass.Lighter(0.55f)).Extrude(star, 0.3f).Build();
}

}  // namespace

// Adds a shadow and a model but no physics. The caller sets the scale, and passes the height of
// whatever the ball stands on: the table's floor, or 0 on a dish.
Model& DressAsBall(Object& object, BallLook look, BallType_OM type, float floorHeight) {
  GroundShadow(object, kShadowSize, floorHeight);
  return object.Add<Model>(BallMesh(look, type), kGlass);
}

Coin_OM& Coin(Object& object) {
  static const Mesh mesh = CoinMesh();
  object.name = "Coin";
  // As a trigger it reports a touch without pushing the ball off its course.
  object.Add<Collider3D>(shape3d::Sphere{.radius = kCoinRadius}).isTrigger = true;
  GroundShadow(object, Vec2(2 * kCoinRadius), kFloorHeight);
  Streak(object, kBrass);
  Glitter(object);

  // The visible disc is a child, so it can be tilted towards the camera and grow from nothing
  // while the collider on the parent has its full size from the start.
  Object& disc = object.NewChild("Disc");
  disc.SetLocalEuler({kCameraPitch, 0, 0});
  disc.SetLocalScale(0);
  disc.Add<Model>(mesh, Material{.emission = kBrass * 0.12f});
  ScaleTo(disc, Vec3(kCoinRadius), 0.3f).Ease(Ease::OutBack);

  object.Add<CoinMovement_OM>();
  return object.Add<Coin_OM>();
}

BallSetManager_OM::BallSetShopItemList BallSets() {
  BallSetManager_OM::BallSetShopItemList items;
  for (const BallSetOffer& offer : kBallSets) {
    // Items keep the order of kBallSets. The title uses the shop's current index to look up that
    // table, so sorting or skipping offers here would show the wrong set.
    items.push_back({.purchaseObject = BallSet(offer.look),
                     .price = offer.price,
                     .itemName = offer.itemName,
                     .isFree = offer.price == 0,
                     .model = [look = offer.look](Object& object) { Dish(object, look); }});
  }
  return items;
}

}  // namespace orbmeld::layout
