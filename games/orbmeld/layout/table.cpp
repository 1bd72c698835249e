/*
 * Builds the scenery that stands still: the room's floor, the table with its rim, felt and wall
 * colliders, the slingshot, the ring at the barrel and the balls laid out under the title. Meshes
 * are generated in code and kept in function statics, so they are built on the first call and
 * reused when a scene is set up again. Rim, felt and walls take their edges from the same tuning
 * constants, which keeps what is seen in line with what balls bounce off. Two components bring
 * movement: one bends the slingshot's band with the drag, the other spawns and destroys the
 * title's balls.
 */
#include "games/orbmeld/layout/table.h"

#include "engine/animation/tween.h"
#include "engine/effects/line.h"
#include "engine/render/mesh_builder.h"
#include "games/orbmeld/layout/style.h"
#include "games/orbmeld/layout/templates.h"
#include "games/orbmeld/layout/tuning.h"
#include "games/orbmeld/shooter/player_input_handler.h"

namespace orbmeld::layout {

using namespace engine;
using namespace tuning;

namespace {

constexpr float kLength = kFarEdge - kNearEdge;
constexpr float kMiddle = (kFarEdge + kNearEdge) / 2;

constexpr float kRoomFloor = -2.6f;
constexpr float kTileSide = 1.5f;
constexpr int kTilesFromCentre = 9;
constexpr float kLampReach = 11;
constexpr Color kLightTile = Color::Hex(0x45307F);
constexpr Color kDarkTile = Color::Hex(0x362568);

constexpr float kRimWidth = 0.38f;
constexpr float kNearRimWidth = 0.82f;
constexpr float kRimTop = 0.12f;
constexpr float kRimDepth = 0.85f;
constexpr float kRimBevel = 0.09f;
constexpr float kCushionWidth = 0.16f;
constexpr float kChuteHalfWidth = 0.33f;
constexpr float kWallThickness = 3;
constexpr float kWallHeight = 1.2f;

constexpr Vec3 kForkFoot{0.42f, 0.1f, -4.85f};
constexpr Vec3 kForkTip{0.72f, 0.55f, -4.3f};
constexpr float kPouchBehindBall = 0.31f;
constexpr float kPouchHalfWidth = 0.15f;
constexpr float kLongestStretch = 0.3f;
constexpr float kTwangSeconds = 0.5f;
constexpr Color kRubber = Color::Hex(0xFF5D73);

// A chequered floor under a lamp, fading into the dark.
Mesh FloorMesh() {
  MeshBuilder floor;
  const Quat diagonal = AroundAxis(kUp, 45);
  for (int row = -kTilesFromCentre; row <= kTilesFromCentre; ++row) {
    for (int column = -kTilesFromCentre; column <= kTilesFromCentre; ++column) {
      const Vec3 centre = Vec3(column, 0, row) * kTileSide;
      // The extra tile side keeps tiles that are still partly lit. Along an axis, tile 8 lies 12
      // from the middle and stays, while tile 9 lies 13.5 away, beyond the limit of 12.5, and is
      // skipped.
      if (glm::length(centre) > kLampReach + kTileSide) continue;
      // For a negative odd sum the remainder is -1, which still counts as true, so the pattern
      // runs on unbroken across the origin.
      const Color tile = (row + column) % 2 ? kLightTile : kDarkTile;
      // The unturned centre serves for the distance, because a turn about the origin changes no
      // lengths.
      const auto lamplight = [=](Vec3 point) { return Lerp(tile, kNight, glm::length(centre + point) / kLampReach); };
      floor.At(diagonal * centre, ToEuler(diagonal)).Plane(Vec2(kTileSide)).Shade(lamplight);
    }
  }
  return floor.Build();
}

// Takes two opposite corners seen from above, in either order: the absolute size lets callers
// mirror a plank by multiplying x by -1. The top always lies at kRimTop and the body hangs down
// from it.
void Plank(MeshBuilder& rim, Vec2 from, Vec2 to, Color color) {
  const Vec2 centre = (from + to) / 2.f;
  const Vec2 size = glm::abs(to - from);
  rim.Tint(color).At({centre.x, kRimTop - kRimDepth / 2, centre.y}).Box({size.x, kRimDepth, size.y}, kRimBevel);
}

void Cushion(MeshBuilder& rim, Vec2 centre, Vec2 size) {
  rim.Tint(kViolet.Lighter(0.2f)).At({centre.x, -0.04f, centre.y}).Box({size.x, 0.2f, size.y}, 0.04f);
}

void Stud(MeshBuilder& rim, float x, float z, float radius) {
  rim.Tint(kBrass).At({x, kRimTop, z}).Lathe({{radius, 0}, {radius * 0.7f, radius * 0.45f}, {0, radius * 0.6f}});
}

// The near side is wide, and parted by the chute in which the next ball waits.
Mesh RimMesh() {
  constexpr float kOuter = kHalfWidth + kRimWidth;
  constexpr float kFront = kNearEdge - kNearRimWidth;
  constexpr float kBack = kFarEdge + kRimWidth;
  constexpr int kStudsAlong = 6;

  MeshBuilder rim = MeshBuilder().Sides(10);
  Plank(rim, {-kOuter, kFarEdge}, {kOuter, kBack}, kWood.Darker(0.06f));
  for (const float side : {-1.f, 1.f}) {
    // Runs a bevel's width into the planks at both ends, so that the rounded edges leave no notch
    // at the corners.
    Plank(rim, {side * kHalfWidth, kNearEdge - kRimBevel}, {side * kOuter, kFarEdge + kRimBevel}, kWood);
    Plank(rim, {side * kChuteHalfWidth, kFront}, {side * kOuter, kNearEdge}, kWood.Darker(0.06f));
    // A leg from the room's floor at -2.6 up to -0.6. The planks reach down to -0.73, so its top
    // end is hidden inside the near one.
    rim.Tint(kDarkWood).At({side * (kHalfWidth - 0.2f), (kRoomFloor - 0.6f) / 2, kFront + 0.5f});
    rim.Cone(0.17f, 0.32f, -kRoomFloor - 0.6f);
    Cushion(rim, {side * kHalfWidth, kMiddle}, {kCushionWidth, kLength});

    const float studX = side * (kHalfWidth + kRimWidth / 2);
    Stud(rim, studX, kFarEdge + kRimWidth / 2, 0.12f);
    Stud(rim, studX, kNearEdge - kNearRimWidth / 2, 0.12f);
    Stud(rim, side * kHalfWidth / 3, kFarEdge + kRimWidth / 2, 0.06f);
    // Starts at 1 and stops before kStudsAlong, because the larger studs already mark the ends.
    // The five small ones are 8.65 / 6, about 1.44, apart.
    for (int i = 1; i < kStudsAlong; ++i)
      Stud(rim, studX, kNearEdge + kLength * static_cast<float>(i) / kStudsAlong, 0.06f);
  }
  Cushion(rim, {0, kFarEdge}, {2 * kHalfWidth, kCushionWidth});
  // The bottom of the chute. Its centre is half its height below kFloorHeight, which puts its top
  // level with the felt, and its width of 1 reaches under the planks on both sides of the 0.66
  // gap.
  rim.Tint(kDarkWood.Darker(0.3f)).At({0, kFloorHeight - 0.2f, kNearEdge - kNearRimWidth / 2 + 0.05f});
  rim.Box({1, 0.4f, kNearRimWidth - 0.1f});
  return rim.Tint(kBrass).At({0, -0.36f, kFront + 0.06f}).Box({0.9f, 0.66f, 0.16f}, 0.05f).Build();
}

// The size is given in x and z; the height is the same for all four walls. Without friction a ball
// keeps its speed along the wall, and only the part across it is scaled by the bounce.
void Wall(Object& table, Vec3 centre, Vec2 size) {
  Collider3D& wall =
      table.NewChild("Wall", centre).Add<Collider3D>(shape3d::Box{.size = {size.x, kWallHeight, size.y}});
  wall.friction = 0;
  wall.bounciness = kWallBounce;
}

Vec3 Mirrored(Vec3 point, float side) { return {point.x * side, point.y, point.z}; }

Mesh ForkMesh() {
  MeshBuilder fork = MeshBuilder().Sides(10);
  for (const float side : {-1.f, 1.f}) {
    const Vec3 foot = Mirrored(kForkFoot, side);
    const Vec3 tip = Mirrored(kForkTip, side);
    // Laying the capsule flat first points its length forwards, and Facing then turns forwards
    // into the line from foot to tip.
    const Vec3 along = ToEuler(Facing(tip - foot) * FromEuler(kLyingFlat));
    fork.Tint(kDarkWood).At((foot + tip) / 2.f, along).Capsule(0.085f, glm::distance(foot, tip) + 0.15f);
    fork.Tint(kBrass).At(tip).Sphere(0.125f);
  }
  return fork.Build();
}

// Stretches with the drag, and twangs back when the finger lets go.
class RubberBand : public Component {
 public:
  // OnWake uses both input and rest, so they have to be set before it runs. Slingshot fills them
  // in right after adding the component.
  Handle<PlayerInputHandler_OM> input;
  Vec3 rest{0};

 private:
  void OnWake() override {
    Stretch(Vec3(0));
    Subscribe(input->OnDragging, &RubberBand::Pull);
    Subscribe(input->OnEndDragging, &RubberBand::Twang);
    Subscribe(input->boardStateHandler->OnBoardDestroyed, &RubberBand::Twang);
  }

  void Pull(Vec3 start, Vec3 current) {
    // A twang still under way would go on calling Stretch and fight the finger for the band.
    CancelTweens(Owner());
    // The band can be pulled back or sideways but not forwards through the fork.
    current.z = std::min(current.z, start.z);
    // Limits the drag to the length that gives the strongest shot, then scales it down to the
    // band's small travel. A drag of 1.3 straight back moves the pouch 0.15; one of 2.6 or more
    // moves it 0.3.
    Stretch(MoveTowards(Vec3(0), current - start, kStrongestDrag) * (kLongestStretch / kStrongestDrag));
  }

  void Twang() {
    // The pull is copied at the start, because Stretch overwrites pull_ on each step. The elastic
    // ease carries the share below 0 for a while, which swings the pouch past its rest before it
    // settles.
    const auto follow = [this, pulled = pull_](float share) { Stretch(pulled * share); };
    TweenValue(*this, 1, 0, kTwangSeconds, follow).Ease(Ease::OutElastic);
  }

  void Stretch(Vec3 pull) {
    pull_ = pull;
    const Vec3 pouch = rest + pull;
    const Vec3 across = kRight * kPouchHalfWidth;
    // Runs from the left tip, along the flat of the pouch, to the right tip. The line must sit on
    // the same object as this component.
    Get<Line>()->points = {Mirrored(kForkTip, -1), pouch - across, pouch + across, kForkTip};
  }

  Vec3 pull_{0};
};

// The place is x and z on the table; the height follows from the radius.
struct ShownBall {
  BallType_OM type;
  Vec2 place;
  float radius;
};

constexpr ShownBall kShownBalls[] = {
    {BallType_OM::Yellow, {0.45f, 0.3f}, 0.72f}, {BallType_OM::Red, {-1.05f, -0.1f}, 0.58f},
    {BallType_OM::Green, {1.5f, -0.5f}, 0.46f},  {BallType_OM::Blue, {-0.1f, -1}, 0.38f},
    {BallType_OM::Purple, {-1.7f, 1}, 0.36f},
};
constexpr float kShownBallTurnSeconds = 14;

class ShowpieceSwitch : public Component {
 public:
  Handle<BallSetManager_OM> sets;

 private:
  void OnEnabled() override {
    // Keeps an index outside the table from reading past it. The shop's items are built from
    // kBallSets in the same order, so one index fits both.
    const int index = std::clamp(sets->CurrentItemIndex(), 0, static_cast<int>(kBallSets.size()) - 1);
    balls_ = Spawn([look = kBallSets[index].look](Object& object) { LayOut(object, look); });
  }

  void OnDisabled() override {
    if (balls_) balls_->Destroy();
  }

  static void LayOut(Object& object, BallLook look) {
    object.name = "Showpiece";
    for (const auto& [type, place, radius] : kShownBalls) {
      // Raised by its radius, a ball just touches the felt: the yellow one, of radius 0.72, has
      // its centre at 0.47. The scale can equal the radius because ball models have a radius of 1.
      Object& ball = object.NewChild("Ball", {place.x, kFloorHeight + radius, place.y});
      ball.SetLocalScale(radius);
      ball.SetLocalEuler({-10, 0, 20});
      DressAsBall(ball, look, type, kFloorHeight);
      // A whole turn at an even pace ends where it began, so the repeat shows no jump.
      TurnBy(ball, {0, 360, 0}, kShownBallTurnSeconds).Ease(Ease::Linear).Repeat();
    }
  }

  Handle<Object> balls_;
};

}  // namespace

void Room() {
  static const Mesh floor = FloorMesh();
  // Unlit, because the lamplight is already shaded into the mesh.
  NewObject("Room", {0, kRoomFloor, kMiddle + 1.5f}).Add<Model>(floor, Material{.lit = false});
}

void Table() {
  static const Mesh rim = RimMesh();
  Object& table = NewObject("Table");
  table.Add<Model>(rim);
  // Slightly larger than the playing field, so that its edges disappear under the rim.
  const Vec2 feltSize{2 * kHalfWidth + kRimBevel, kLength + kRimBevel};
  Decal(table, "Felt", {0, kFloorHeight, kMiddle}, {.art = Art::Load("orbmeld/felt")}, feltSize, kFelt);

  for (const float side : {-1.f, 1.f}) {
    // Shifted outwards by half the thickness, which leaves the inner face exactly at kHalfWidth:
    // 2.55 + 1.5 - 1.5. The added length closes the corners behind the end walls.
    Wall(table, {side * (kHalfWidth + kWallThickness / 2), 0, kMiddle}, {kWallThickness, kLength + 2 * kWallThickness});
    Wall(table, {0, 0, kMiddle + side * (kLength + kWallThickness) / 2}, {2 * kHalfWidth, kWallThickness});
  }
}

void Slingshot(BallShooter_OM& shooter) {
  static const Mesh fork = ForkMesh();
  Object& slingshot = NewObject("Slingshot");
  slingshot.Add<Model>(fork, Material{.gloss = 0.5f});

  Line& rubber = slingshot.Add<Line>();
  rubber.color = kRubber;
  rubber.width = 0.08f;
  rubber.order = kEffects;

  RubberBand& band = slingshot.Add<RubberBand>();
  band.input = shooter.playerInputHandler;
  band.rest = shooter.mainSceneInstaller->GamePlaySetting().BallShooterSetting().BarrelPosition();
  // The ball's radius is 0.25, so 0.31 puts the pouch just behind it.
  band.rest.z -= kPouchBehindBall;
}

Object& ShootCircle(const BallShooter_OM& shooter) {
  Vec3 barrel = shooter.mainSceneInstaller->GamePlaySetting().BallShooterSetting().BarrelPosition();
  // The ring is painted on the felt, whatever the height of the barrel.
  barrel.y = kFloorHeight;
  const Paint ring{.color = kWhite.WithAlpha(0.55f), .cornerRadius = 1, .stroke = 0.04f};
  Object& circle = NewObject("ShootCircle", barrel);
  Decal(circle, "Ring", Vec3(0), ring, Vec2(1.05f), kMarkings);
  return circle;
}

void Showpiece(Object& title, BallSetManager_OM& sets) { title.Add<ShowpieceSwitch>().sets = sets; }

}  // namespace orbmeld::layout
