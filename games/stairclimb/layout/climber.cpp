/*
 * Supplies the recipes for the climber and its end, with the skins from a JSON table.
 * AddClimberTemplates stores the functions Climber and DeathEffect in ManagerVars, for objects to
 * be built from later. Climber assembles the body, the ray origins and the figure, then AddEffects
 * ties stretch, squash and particles to PlayerController's events, so that the rules of play there
 * stay apart from the looks.
 */
#include "games/stairclimb/layout/climber.h"

#include <nlohmann/json.hpp>
#include "engine/animation/tween.h"
#include "engine/effects/particles.h"
#include "engine/storage/resources.h"
#include "games/stairclimb/climb/player_controller.h"
#include "games/stairclimb/layout/layers.h"
#include "games/stairclimb/layout/style.h"
#include "games/stairclimb/layout/tuning.h"
#include "games/stairclimb/tags.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"

namespace StairClimb {

using namespace engine;

namespace {

constexpr shape2d::Box kBody{{0.2f, 0.6f}};
constexpr Vec2 kFeet{0, -kBody.size.y / 2};
constexpr float kFigureWidth = 0.84f;
constexpr Vec2 kFigureFeet{0.5f, 0.07f};
constexpr Vec3 kStretched{0.84f, 1.18f, 1};
constexpr Vec3 kSquashed{1.2f, 0.8f, 1};
constexpr float kRecoverSeconds = 0.2f;
constexpr Color kDiamondPink = Color::Hex(0xFF7BB3);

// The scale widens the ring, the speed and the grains but not the lifetime: at 2.6 the radius is
// 0.39 and the fastest speed 3.9.
ParticleStyle Puff(int count, float scale) {
  return {
      .burst = count,
      .shape = ParticleStyle::Shape::Circle,
      .radius = 0.15f * scale,
      .lifetime = {0.25f, 0.45f},
      .speed = {0.7f * scale, 1.5f * scale},
      .size = {0.1f * scale, 0.2f * scale},
      .drag = 4,
      .sizeOverLife = {{0, 1}, {1, 0.2f}},
  };
}

ParticleStyle Sparks(std::string_view art, std::vector<Color> palette, float lifetime) {
  return {
      .art = Art::Load(art),
      .palette = std::move(palette),
      .burst = 12,
      .shape = ParticleStyle::Shape::Circle,
      .lifetime = {0.7f * lifetime, lifetime},
      .speed = {2, 4.5f},
      .size = {0.2f, 0.38f},
      .spin = {-240, 240},
      .gravity = {0, -3, 0},
      .drag = 3,
  };
}

void Deform(Object& figure, Vec3 scale) {
  // A recovery still running would pull against the new shape. The figure is an object of its own,
  // so this spares the tweens that move the climber and the scale that turns it.
  CancelTweens(figure);
  figure.SetLocalScale(scale);
  ScaleTo(figure, Vec3(1), kRecoverSeconds);
}

void AddEffects(PlayerController& climber) {
  Sprite& sprite = *climber.spriteRenderer;
  climber.jumped.Add(climber, [&sprite] { Deform(sprite.Owner(), kStretched); });
  climber.landed.Add(climber, [&sprite] {
    // The sprite is off once an obstacle has been hit, and a landing after that shows nothing.
    if (!sprite.IsEnabled()) return;
    Deform(sprite.Owner(), kSquashed);
    PlayParticles(Puff(7, 1), sprite.Owner().Position()).sortLayer = kDustLayer;
  });
  climber.collected.Add(climber, [](Vec3 where) {
    PlayParticles(Sparks(hub::look::icon::kSparkle, {kDiamondPink, kWhite}, 0.55f), where).sortLayer = kClimberLayer;
  });
}

void Climber(Object& object) {
  object.name = "Climber";
  object.tag = kPlayerTag;
  object.layer = kClimberBodies;
  Body2D& body = object.Add<Body2D>();
  // Rotation would swing the ray origins, which are children, out of place.
  body.locksRotation = true;
  body.gravityScale = tuning::kClimberGravityScale;
  object.Add<Collider2D>(kBody);
  object.Add<Speaker>();

  // Added after the body and the speaker, which its OnWake looks up.
  PlayerController& climber = object.Add<PlayerController>();
  climber.rayDown = object.NewChild("RayDown", {kFeet, 0});
  climber.rayLeft = object.NewChild("RayLeft", {-kBody.size.x / 2, 0, 0});
  climber.rayRight = object.NewChild("RayRight", {kBody.size.x / 2, 0, 0});
  climber.platformLayer = MaskOf(kFootings);
  climber.obstacleLayer = MaskOf(kObstacles);
  climber.spriteRenderer = NewSprite(object, "climber_scout", kFigureWidth, kClimberLayer, kFeet);
  // The pivot sits at the figure's feet, so Deform stretches and squashes it from the ground up.
  climber.spriteRenderer->pivot = kFigureFeet;
  AddEffects(climber);
}

void DeathEffect(Object& effect) {
  effect.name = "DeathEffect";
  effect.Add<Particles>(Puff(14, 2.6f)).sortLayer = kClimberLayer;
  const ParticleStyle stars = Sparks(hub::look::icon::kStar, {hub::look::kGold, hub::look::kCoral}, 1);
  effect.Add<Particles>(stars).sortLayer = kClimberLayer;
}

}  // namespace

void AddClimberTemplates(ManagerVars& vars) {
  const auto skins = nlohmann::json::parse(resources::Read("stairclimb/skins.json").value());
  // The climber needs a skin, so a table without one stops the scene as a missing table does.
  if (skins.empty()) throw std::runtime_error("stairclimb/skins.json holds no skins");
  // The lists grow together, so one index means the same skin in each, and ChangeSkin relies on it
  // too. A missing key makes at() throw.
  for (const auto& skin : skins) {
    vars.skinSpriteList.push_back(GameArt(skin.at("art").get<std::string>()));
    vars.skinNameList.push_back(hub::Tr(skin.at("name").get<std::string>()));
    vars.skinPrice.push_back(skin.at("price").get<int>());
  }
  vars.characterSkinSpriteList = vars.skinSpriteList;
  vars.characterPre = Climber;
  vars.deathEffect = DeathEffect;
}

}  // namespace StairClimb
