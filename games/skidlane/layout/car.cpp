/*
 * Assembles the player's car: one object carries the body, collider, joint, speakers and Car
 * component, while the bodywork, effects and rope hang from it as children. BuildCar calls the
 * helpers in turn and stores what they return in the Car's public fields, which is how the Car
 * reaches its parts. The start height is read from the LevelController, so its instance has to be
 * available first.
 */
#include "games/skidlane/layout/car.h"

#include "games/skidlane/car/car.h"
#include "games/skidlane/car/car_sprite.h"
#include "games/skidlane/car/shadow_parallax.h"
#include "games/skidlane/car/trails.h"
#include "games/skidlane/layout/style.h"
#include "games/skidlane/layout/tuning.h"
#include "games/skidlane/road/level_controller.h"
#include "games/skidlane/tags.h"
#include "hub/look/palette.h"

namespace SkidLane {

using namespace engine;

using hub::look::kGold;
using hub::look::kInk;
using hub::look::kTangerine;

namespace {

constexpr float kCarWidth = 0.95f;
// The right rear wheel, from the car's centre. The marks mirror x for the left wheel, and the
// sparks take just the y.
constexpr Vec2 kRearWheel{0.27f, -0.36f};
constexpr Vec3 kExhaust{0, -0.62f, 0};

// On the second piece of road, half a layer above it.
constexpr float kStartLayer = -1.5f;

// The disabler sits on the parent of both marks, so the pair goes back together, and not while
// either is still on screen.
void SkidMarks(Object& marks) {
  marks.Add<TrailDisabler>();
  for (const float side : {-1.f, 1.f}) {
    Object& wheel = marks.NewChild("Mark", {side * kRearWheel.x, kRearWheel.y, 0});
    Trail& mark = wheel.Add<Trail>();
    mark.seconds = 8;
    mark.width = 0.16f;
    mark.spacing = 0.15f;
    mark.color = Color::Hex(0x0E1024, 0.7f);
    mark.widthAlong = {{0, 1}};
    mark.order = order::kMarks;
    wheel.Add<TrailReset>();
  }
}

// A copy takes the original's pose, so the original rides on the car.
Prefab& SkidMarksOriginal(Object& car) { return Prefab::Make(car.NewChild("Trails"), SkidMarks); }

Particles& Effect(Object& object, int drawOrder, ParticleStyle style) {
  Particles& particles = object.Add<Particles>(std::move(style));
  particles.order = drawOrder;
  return particles;
}

// Loops without a call to start it: 30 puffs a second, living 0.3 to 0.5 seconds, keep about 12 in
// the air. Each grows from 0.4 to 1.3 times its size as it fades out.
Particles& Smoke(Object& car) {
  return Effect(car.NewChild("Smoke", kExhaust), order::kSmoke,
                {.color = kWhite.WithAlpha(0.5f),
                 .rate = 30,
                 .loops = true,
                 .shape = ParticleStyle::Shape::Fan,
                 .direction = -kUp,
                 .halfAngle = 50,
                 .lifetime = {0.3f, 0.5f},
                 .speed = {0.4f, 1.2f},
                 .size = {0.25f, 0.42f},
                 .sizeOverLife = {{0, 0.4f}, {1, 1.3f}},
                 .alphaOverLife = {{0, 1}, {1, 0}}});
}

// Thrown to the outside of a right turn; the car mirrors them for a left one.
Particles& Sparks(Object& car) {
  // Does not play on enabling, so it has to be started by a call. The direction (-1, -0.6) points
  // left and a little back, and normalises to about (-0.86, -0.51).
  return Effect(car.NewChild("Sparks", {0, kRearWheel.y, 0}), order::kSparks,
                {.palette = {kGold, kTangerine, kWhite},
                 .rate = 110,
                 .loops = true,
                 .playsOnEnable = false,
                 .shape = ParticleStyle::Shape::Fan,
                 .radius = 0.2f,
                 .direction = Normalized(Vec3(-1, -0.6f, 0)),
                 .halfAngle = 35,
                 .lifetime = {0.2f, 0.4f},
                 .speed = {2.5f, 6},
                 .size = {0.07f, 0.13f},
                 .drag = 3,
                 .stretch = 0.06f});
}

// A single burst in a full circle, not a loop, so each play throws its 44 pieces once.
Particles& CrashBurst(Object& car) {
  return Effect(car.NewChild("Crash"), order::kSparks,
                {.art = LoadArt("blast"),
                 .palette = {kGold, kTangerine, hub::look::kCoral, kWhite, kInk},
                 .burst = 44,
                 .playsOnEnable = false,
                 .shape = ParticleStyle::Shape::Circle,
                 .lifetime = {0.5f, 1},
                 .speed = {2, 20},
                 .size = {0.4f, 1.2f},
                 .angle = {0, 360},
                 .spin = {-300, 300},
                 .drag = 3,
                 .sizeOverLife = {{0, 1}, {1, 0.3f}}});
}

Line& Rope(Object& car) {
  Line& rope = car.NewChild("Rope").Add<Line>();
  rope.width = 0.11f;
  rope.color = Color::Hex(0xFFF3CF);
  rope.order = order::kSmoke;
  return rope;
}

// A child of its own, which the Car gets as _carSpriteTransform, so that the artwork can tilt
// without turning the object that drives.
Object& Bodywork(Object& car) {
  Object& body = car.NewChild("Body");
  AddArt(body, "cars/rookie", kCarWidth, order::kCar);
  body.Add<CarSprite>();
  AddShadow(body, 0.13f);
  // Without this the shadow would turn with the body, and would keep the old art after CarSprite
  // changes the skin.
  body.Get<ShadowParallax>()->isUpdate = true;
  return body;
}

// Each speaker is given one sound, so the car gets three of them and its sounds can overlap.
Speaker& CarSound(Object& car, const std::string& name) {
  Speaker& speaker = car.Add<Speaker>();
  speaker.sound = Sound::Load("skidlane/" + name);
  return speaker;
}

void AddPhysics(Object& car) {
  Body2D& body = car.Add<Body2D>();
  body.gravityScale = 0;
  // Knocks cannot turn the car, which leaves its heading to the Car's own code.
  body.locksRotation = true;
  car.Add<Collider2D>(shape2d::Circle{tuning::kCarRadius});

  DistanceJoint2D& tie = car.Add<DistanceJoint2D>();
  // A rope limits just the greatest distance: the car may come nearer to the pole, but not go
  // further out.
  tie.isRope = true;
  // Off at first, in step with isRotate, since the car is not tied to a pole yet.
  tie.SetEnabled(false);
}

}  // namespace

Object& BuildCar() {
  // Layers rise towards smaller z, one height step apiece. With a step of h the second piece lies
  // at -h, and the car at -1.5h.
  Object& object = NewObject("Car", {0, tuning::kCarStartY, kStartLayer * LevelController::instance()->heightDelta()});
  object.tag = Tags::PLAYER;
  // Comes before the Car is added, so the body and the joint are already on the object by then.
  AddPhysics(object);

  Car& car = object.Add<Car>();
  car.speed = tuning::kSpeed;
  car.force = tuning::kForce;
  car.angleSpeed = tuning::kAngleSpeed;
  car._carSpriteTransform = Bodywork(object);
  car._trails = SkidMarksOriginal(object);
  car._particleSmoke = Smoke(object);
  car._particleDrift = Sparks(object);
  car._particleDeath = CrashBurst(object);
  car._lineRenderer = Rope(object);
  car.crash_audio = CarSound(object, "crash");
  car.screech_audio = CarSound(object, "screech");
  car.swoosh_audio = CarSound(object, "swoosh");
  return object;
}

}  // namespace SkidLane
