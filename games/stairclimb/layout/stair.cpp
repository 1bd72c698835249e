/*
 * Makes the templates from which steps, steps with obstacles, and diamonds are built, and stores
 * them in ManagerVars. Step assembles the common part: body, colliders, PlatformScript and the two
 * components that move its sprites. Obstacle adds a second block with a prop to such a step. The
 * sprites are all listed in the step's Arrival, which poses them when the step is enabled, and
 * Tremble shakes that same list shortly before the drop. Colliders stay on the parent objects, so
 * neither motion affects what the climber touches.
 */
#include "games/stairclimb/layout/stair.h"

#include <cmath>
#include "engine/animation/tween.h"
#include "engine/frame/time.h"
#include "games/stairclimb/climb/platform_script.h"
#include "games/stairclimb/layout/layers.h"
#include "games/stairclimb/layout/style.h"
#include "games/stairclimb/tags.h"

namespace StairClimb {

using namespace engine;

namespace {

// The tread is narrow, so that a jump clears it on the way up. The footings of neighbouring steps overlap sideways, so
// that the climber's ray finds one all the way.
constexpr shape2d::Box kTread{{0.2f, 0.2f}, {0, 0.05f}};
// Centred 0.1 above the tread and slightly narrower, so that it does not stick out at the sides.
constexpr shape2d::Box kLandingTrigger{{0.16f, 0.1f}, {0, 0.15f}};
constexpr shape2d::Box kFooting{{0.6f, 0.54f}, {0, -0.03f}};
// Just beyond the reach of the climber's side rays from the next column of steps.
constexpr shape2d::Box kObstacleBox{{0.48f, 1}, {0, 0.7f}};
constexpr float kDiamondRadius = 0.12f;

constexpr float kBlockWidth = 1.08f;
// A pivot, as fractions of the picture. The middle of the block's top face lands on kSurface, and
// kPropFoot puts the foot of a prop on that same point.
constexpr Vec2 kBlockTopFace{0.5f, 0.733f};
constexpr Vec2 kSurface{0, 0.17f};
constexpr float kPropWidth = 0.86f;
constexpr Vec2 kPropFoot{0.5f, 0.13f};
constexpr float kDiamondWidth = 0.46f;

constexpr float kArrivalSeconds = 0.28f;
constexpr float kArrivalDrop = 0.7f;
constexpr float kWarningSeconds = 0.8f;
constexpr float kTrembleReach = 0.035f;
constexpr float kTrembleRate = 55;
constexpr float kOrdersPerUnit = 4;

// Floats its sprites into place when it is laid. Lower things are nearer, and cover higher ones.
class Arrival : public Component {
 public:
  std::vector<Handle<Sprite>> sprites;

 private:
  void OnEnabled() override {
    // The order is read from the position here, so the step must be in place before it is enabled.
    // A height of -2.4 gives order 10 and a height of 1 gives -4, so the lower one is drawn in
    // front.
    for (const Handle<Sprite>& sprite : sprites) sprite->order = -RoundToInt(Owner().Position().y * kOrdersPerUnit);
    age_ = 0;
    Pose();
  }

  void OnFrame() override {
    // Once arrived, the pose is no longer written, and the sprites are left to Tremble.
    if (age_ >= kArrivalSeconds) return;
    age_ += time::Delta();
    Pose();
  }

  void Pose() const {
    // Halfway, at 0.14 seconds, the eased progress is 1 - 0.5³ = 0.875. The sprites then have
    // alpha 0.875 and hang 0.7 * 0.125 = 0.0875 above their place.
    const float progress = Eased(Ease::OutCubic, age_ / kArrivalSeconds);
    for (const Handle<Sprite>& sprite : sprites) {
      sprite->SetAlpha(progress);
      sprite->Owner().SetLocalPosition({kSurface + Vec2(0, kArrivalDrop * (1 - progress)), 0});
    }
  }

  float age_ = 0;
};

// Warns that the step is about to drop.
class Tremble : public Component {
 private:
  // Runs late in the frame, so that its offset is not overwritten by Arrival's pose.
  void OnLateFrame() override {
    const float left = Get<PlatformScript>()->SecondsLeft();
    if (left > kWarningSeconds) return;
    // The swing widens as time runs out: with 0.4 seconds left it reaches 0.0175 to either side,
    // half of the full 0.035. At 55 radians a second that is almost nine swings a second.
    const float aside = kTrembleReach * InverseLerp(kWarningSeconds, 0, left) * std::sin(left * kTrembleRate);
    for (const Handle<Sprite>& sprite : Get<Arrival>()->sprites)
      sprite->Owner().SetLocalPosition({aside, kSurface.y, 0});
  }
};

void Block(Object& parent, PlatformScript& script) {
  Sprite& block = NewSprite(parent, "step_meadow", kBlockWidth, kStairLayer, kSurface);
  block.pivot = kBlockTopFace;
  script.spriteRenderers.emplace_back(block);
  // The step must already have its Arrival, and Step adds it before the first block. Props join
  // only this list, while blocks are also in spriteRenderers.
  script.Get<Arrival>()->sprites.emplace_back(block);
}

// An object has one tag and one layer, so a shape that is probed on another layer needs a child of
// its own.
Object& Probed(Object& step, std::string tag, Layer layer, const shape2d::Box& shape) {
  Object& part = step.NewChild(tag);
  part.tag = std::move(tag);
  part.layer = layer;
  part.Add<Collider2D>(shape).isTrigger = true;
  return part;
}

PlatformScript& Step(Object& step) {
  step.name = "Step";
  step.tag = kPlatformTag;
  step.layer = kStepBodies;
  PlatformScript& script = step.Add<PlatformScript>();
  script.my_Body = step.Add<Body2D>(BodyKind::Static);
  script.my_Body->locksRotation = true;
  step.Add<Collider2D>(kTread);
  step.Add<Collider2D>(kLandingTrigger).isTrigger = true;
  Probed(step, kPlatformTag, kFootings, kFooting);
  step.Add<Arrival>();
  step.Add<Tremble>();
  Block(step, script);
  return script;
}

// A second block, with something in the way on it.
Object& Obstacle(PlatformScript& script, std::string_view art, float x) {
  Object& obstacle = Probed(script.Owner(), kObstacleTag, kObstacles, kObstacleBox);
  // The sign of x picks the side. The collider, the block and the prop move along as parts of this
  // child.
  obstacle.SetLocalPosition({x, 0, 0});
  Block(obstacle, script);
  Sprite& prop = NewSprite(obstacle, art, kPropWidth, kStairLayer, kSurface);
  prop.pivot = kPropFoot;
  script.Get<Arrival>()->sprites.emplace_back(prop);
  return obstacle;
}

std::vector<Template<>> Groups(std::initializer_list<std::string_view> props, float aside) {
  std::vector<Template<>> groups;
  for (const std::string_view art : props) {
    // The view is copied into the template, which may run much later. It stays valid because the
    // names passed in are string literals.
    groups.emplace_back([art, aside](Object& step) {
      PlatformScript& script = Step(step);
      script.obstacle = Obstacle(script, art, aside);
    });
  }
  return groups;
}

Template<> SpikeStep(float aside) {
  // The side is fixed by the template, so left and right are two templates. Unlike in Groups,
  // script.obstacle is not set.
  return [aside](Object& step) { Obstacle(Step(step), "spikes", aside); };
}

void Diamond(Object& diamond) {
  constexpr float kBobSeconds = 0.6f;
  constexpr Vec3 kBobLow{0, -0.18f, 0};
  constexpr float kBobHighY = -0.08f;
  diamond.name = "Diamond";
  diamond.tag = kPickupTag;
  diamond.layer = kPickups;
  diamond.Add<Collider2D>(shape2d::Circle{kDiamondRadius});
  // The bob moves this child, while Arrival moves the sprite's own object inside it, so the two do
  // not overwrite each other. With kSurface added, the picture swings between -0.01 and 0.09
  // around the collider's centre, which stays still.
  Object& bob = diamond.NewChild("Bob", kBobLow);
  MoveLocalAxisTo(bob, 1, kBobHighY, kBobSeconds).Ease(Ease::InOutSine).PingPong();
  diamond.Add<Arrival>().sprites = {NewSprite(bob, "diamond", kDiamondWidth, kStairLayer)};
}

}  // namespace

void AddStairTemplates(ManagerVars& vars) {
  // Two columns away, since nextXPos is one sideways move. It is copied into the templates, so
  // nextXPos must be set before this call.
  const float aside = 2 * vars.nextXPos;
  vars.platformThemeSpriteList = {GameArt("step_meadow"), GameArt("step_autumn"), GameArt("step_winter"),
                                  GameArt("step_blossom")};
  vars.normalPlatformPre = [](Object& step) { Step(step); };
  vars.commonPlatformGroup = Groups({"boulder", "crate", "barrel"}, aside);
  vars.grassPlatformGroup = Groups({"tree", "toadstool", "stump"}, aside);
  vars.winterPlatformGroup = Groups({"snowman", "pine", "crystal"}, aside);
  vars.spikePlatformLeft = SpikeStep(-aside);
  vars.spikePlatformRight = SpikeStep(aside);
  vars.diamondPre = Diamond;
}

}  // namespace StairClimb
