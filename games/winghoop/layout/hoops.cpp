/*
 * Builds hoops and the generator that spawns them. NewHoopRow wraps BuildHoop and one set of
 * measures into each template, so a hoop is put together only when the generator spawns it. A hoop
 * is a still root, which carries the outcome, and a body with the ring, the solid rim and the pass
 * zone. Events from the rim and the zone drive the outcome, the animations and the particles, and
 * the parts do not call one another directly.
 */
#include "games/winghoop/layout/hoops.h"

#include <span>

#include "engine/animation/tween.h"
#include "engine/effects/particles.h"
#include "engine/physics2d/physics2d.h"
#include "games/winghoop/hoops/rim_behaviour.h"
#include "games/winghoop/hoops/rim_generator.h"
#include "games/winghoop/hoops/rim_parts.h"
#include "games/winghoop/layout/style.h"
#include "games/winghoop/layout/tuning.h"
#include "hub/look/icons.h"
#include "hub/look/palette.h"

namespace winghoop {

using namespace engine;

namespace {

// The hoop's pictures are this much wider than the distance between the middles of its rim.
constexpr float kArtOverhang = 1.2f;
constexpr float kRailGap = 0.28f;
constexpr float kRailWidth = 0.26f;
constexpr float kRailFadeSeconds = 0.3f;
constexpr float kDentSeconds = 0.35f;
// A little wider and flatter than at rest, as if pressed from above.
constexpr Vec3 kDented{1.05f, 0.82f, 1};

ParticleStyle GoalStars() {
  return {
      .art = Art::Load(hub::look::icon::kStar),
      .palette = {hub::look::kGold, kWhite, hub::look::kTangerine},
      .burst = 14,
      .shape = ParticleStyle::Shape::Circle,
      .radius = 0.4f,
      .lifetime = {0.45f, 0.8f},
      .speed = {3, 7},
      .size = {0.2f, 0.42f},
      .spin = {-240, 240},
      .gravity = {0, -4, 0},
      .drag = 3,
  };
}

// The box is as wide as the rim, so the splinters start along the whole hoop and not from one
// point.
ParticleStyle Splinters(const tuning::Hoop& hoop) {
  return {
      .art = GameArt("splinter"),
      .color = hoop.color,
      .burst = 14,
      .shape = ParticleStyle::Shape::Box,
      .box = {2 * hoop.halfWidth, 0.3f, 0},
      .lifetime = {0.8f, 1.2f},
      .speed = {1, 5},
      .size = {0.45f, 0.7f},
      .angle = {-40, 40},
      .spin = {-300, 300},
      .gravity = {2, -14, 0},
  };
}

RimRenderer& Ring(Object& body, const tuning::Hoop& hoop) {
  Object& ring = body.NewChild("Ring");
  // A halfWidth of 1, for instance, gives pictures 2.4 wide for rim middles that are 2 apart.
  const float width = 2 * hoop.halfWidth * kArtOverhang;
  // The back has a depth of its own, apart from the net and the front, which leaves room for the
  // ball between them.
  NewSprite(ring, "hoop_back", width, kHoopBack).color = hoop.color;
  NewSprite(ring, "hoop_net", width, kHoopFront);
  NewSprite(ring, "hoop_front", width, kHoopFront).color = hoop.color;
  NewSprite(ring, "hoop_shine", width, kHoopFront);
  return ring.Add<RimRenderer>();
}

void Dent(RimRenderer& ring) {
  // A second knock may come while the ring still springs back. Its old tween has to go, or two
  // would set the scale at once.
  CancelTweens(ring.Owner());
  ring.Owner().SetLocalScale(kDented);
  ScaleTo(ring.Owner(), Vec3(1), kDentSeconds).Ease(Ease::OutElastic);
}

RimCollision& Rim(Object& body, const tuning::Hoop& hoop) {
  Object& edges = body.NewChild("Rim");
  RimCollision& rim = edges.Add<RimCollision>();
  // The rim is solid only at its two ends, one circle on each side, and the ball falls between
  // them.
  for (const float x : {-hoop.halfWidth, hoop.halfWidth}) {
    rim._colliderList.emplace_back(edges.Add<Collider2D>(shape2d::Circle{tuning::kRimRadius, {x, 0}}));
  }
  return rim;
}

RimTrigger& PassZone(Object& body, const tuning::Hoop& hoop) {
  Object& zone = body.NewChild("PassZone");
  // The inset is taken off both sides: a halfWidth of 1 and an inset of 0.1 would give a zone 1.8
  // wide.
  const Vec2 size{2 * (hoop.halfWidth - tuning::kZoneInset), tuning::kZoneHeight};
  zone.Add<Collider2D>(shape2d::Box{size}).isTrigger = true;
  return zone.Add<RimTrigger>();
}

// Sets a hoop moving, between two marks that show it will.
void Rails(Object& root, RimTrigger& zone, const tuning::Hoop& hoop) {
  RimLines& lines = root.Add<RimLines>();
  // The zone's parent is the body, so the ring, rim and zone move together while the root stays
  // where it was spawned.
  lines._target = zone.Owner().Parent();
  lines._from = hoop.travel;
  lines._to = -hoop.travel;
  lines._duration = hoop.travelSeconds;

  for (const float side : {-1.f, 1.f}) {
    // The rails hang on the root, so they neither move nor tilt with the body.
    Sprite& rail = NewSprite(root, "rail", kRailWidth, kRails, {side * (hoop.halfWidth + kRailGap), 0});
    zone.OnGoal.Add(rail, [&rail] { FadeTo(rail, 0, kRailFadeSeconds); });
  }
}

void BuildHoop(const tuning::Hoop& hoop, Object& root) {
  root.name = "Hoop";
  RimBehaviour& outcome = root.Add<RimBehaviour>();
  Object& body = root.NewChild("Body");
  // The tilt is on the body, so it turns the pictures, the rim and the zone alike.
  body.SetAngle(hoop.tilt);
  body.Add<Body2D>(BodyKind::Kinematic);
  RimRenderer& ring = Ring(body, hoop);
  RimCollision& rim = Rim(body, hoop);
  RimTrigger& zone = PassZone(body, hoop);
  // A travel of 0 means a hoop that stands still, without rails.
  if (hoop.travel != 0) Rails(root, zone, hoop);

  // One knock on the rim is enough to lose the swish, since nothing sets the flag again.
  rim.OnPlayerColliding.Add(outcome, &RimBehaviour::DisableSwish);
  rim.OnPlayerColliding.Add(ring, [&ring] { Dent(ring); });
  zone.OnGoal.Add(outcome, &RimBehaviour::HandleOnGoal);
  zone.OnGoal.Add(ring, &RimRenderer::GoalAnimation);
  // After a goal the rim lets the ball through, so the fading hoop cannot knock it off its course.
  zone.OnGoal.Add(rim, &RimCollision::DisableCollision);
  zone.OnGoal.Add(ring, [&body] { PlayParticles(GoalStars(), body.Position(), kBursts); });
  // The splinters need the body's position, so they are added before GameOver, which destroys the
  // hoop. The measures are captured by copy and do not depend on the parameter.
  zone.OnGameOver.Add(ring, [&body, hoop] { PlayParticles(Splinters(hoop), body.Position(), kBursts); });
  zone.OnGameOver.Add(outcome, &RimBehaviour::GameOver);
}

std::vector<HoopTemplate> Tier(std::span<const tuning::Hoop> hoops) {
  std::vector<HoopTemplate> templates;
  // std::bind_front stores a copy of the hoop, so a template does not refer back to the list.
  for (const tuning::Hoop& hoop : hoops) templates.emplace_back(std::bind_front(BuildHoop, hoop));
  return templates;
}

}  // namespace

void NewHoopRow(Object& ball) {
  RimGenerator& generator = NewObject("Hoops").Add<RimGenerator>();
  generator._ball = ball;
  generator._firstRimPrefabs = std::bind_front(BuildHoop, tuning::kFirstHoop);
  // The lists fill GameplayData in the order of its fields: easy, normal, hard, expert.
  generator._data = {Tier(tuning::kEasyHoops), Tier(tuning::kNormalHoops), Tier(tuning::kHardHoops),
                     Tier(tuning::kExpertHoops)};
}

}  // namespace winghoop
