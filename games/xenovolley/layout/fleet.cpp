/*
 * Builds the game's flying objects: the player's ship, enemies, pickups and the still figures of
 * the menu. Ship makes its object at once, while EnemyTemplate and PickupTemplate return functions
 * that fill in an object when one is spawned. They share the same small builders: Sensor gives an
 * object its layer and trigger, Figure its picture, and Hull its health with the effects of being
 * hit and dying. Which objects can touch is settled by the layers, and Ship sets those rules, so
 * it has to run before anything starts to fight.
 */
#include "games/xenovolley/layout/fleet.h"

#include "engine/animation/tween.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite.h"
#include "games/xenovolley/layout/effects.h"
#include "games/xenovolley/layout/space.h"
#include "games/xenovolley/layout/tuning.h"
#include "games/xenovolley/pickups/pickup.h"
#include "games/xenovolley/ships/player.h"
#include "games/xenovolley/ships/shooter.h"
#include "games/xenovolley/waves/pathfinder.h"

namespace XenoVolley::layout {

using namespace engine;

namespace {

enum Layer { kPlayerLayer = 1, kEnemyLayer, kPickupLayer };

constexpr float kShipSize = 1.55f;
constexpr Color kMint = Color::Hex(0x8CFFB0);
// Long enough to cross the tallest screen.
constexpr float kEnemyShotReach = 24;

Art Picture(std::string_view name) { return Art::Load(fmt::format("xenovolley/{}", name)); }

// The picture sits on a child, so it can be turned, tinted or scaled without touching the root,
// which carries the body and the collider.
Sprite& Figure(Object& parent, std::string_view art, float size, int order = kShipOrder) {
  Sprite& sprite = parent.NewChild("Figure").Add<Sprite>(Paint{.art = Picture(art)}, Vec2(size));
  sprite.order = order;
  return sprite;
}

// For what is launched facing down, but drawn the way it is seen.
Sprite& Upright(Sprite& figure) {
  figure.Owner().SetLocalEuler({0, 0, 180});
  return figure;
}

// Kinematic bodies with triggers report a touch but are not pushed by it, so movement stays with
// the code that sets it.
void Sensor(Object& object, Layer layer, float radius) {
  object.layer = layer;
  object.Add<Body2D>(BodyKind::Kinematic);
  object.Add<Collider2D>(shape2d::Circle{radius}).isTrigger = true;
}

// Above the view a shot would hit enemies that nobody has seen yet.
class EndAboveView : public Component {
  void OnFrame() override {
    if (Owner().Position().y > tuning::kViewTop) Owner().Destroy();
  }
};

// The art is loaded once, when the template is made, and each shot then takes the loaded picture.
// The collider is a circle half as wide as the bolt, so a bolt of 0.36 by 0.8 touches with a
// radius of 0.18, whatever its length.
Template<> Bolt(std::string_view art, Vec2 size) {
  return [picture = Picture(art), size](Object& shot) {
    shot.name = "Shot";
    Sensor(shot, kPlayerLayer, size.x / 2);
    shot.Add<DamageDealer>();
    shot.Add<EndAboveView>();
    shot.Add<Sprite>(Paint{.art = picture}, size).order = kShotOrder;
  };
}

// Every enemy's fire looks the same.
void EnemyShot(Object& shot) {
  shot.name = "EnemyShot";
  Sensor(shot, kEnemyLayer, 0.14f);
  shot.Add<DamageDealer>();
  shot.Add<Sprite>(Paint{.art = Picture("plasma")}, Vec2(0.6f)).order = kEnemyShotOrder;
}

// Tells the ship which way it is being dragged.
class SteeringSignal : public Component {
  // Works from the distance moved since the last frame, so it runs late, after the frame's
  // movement.
  void OnLateFrame() override {
    constexpr float kDeadZone = 0.03f;
    const float x = Owner().Position().x;
    // Smooths the movement: 70% of the old drift and 30% of the new step. At 0.2 units a frame
    // from rest, drift is 0.06 and already counts as a turn. After a stop it falls to 0.042, then
    // to 0.029, which is inside the dead zone, so a single still frame does not level the ship.
    drift_ = Mix(drift_, x - std::exchange(lastX_, x), 0.3f);
    const float side = std::abs(drift_) < kDeadZone ? 0 : std::copysign(1.f, drift_);
    // A turn passes through level flight, which alone ends the bank before it.
    side_ = side == -side_ ? 0 : side;
    Get<Player>()->OnMove({side_, 0});
  }

  float lastX_ = 0;
  float drift_ = 0;
  float side_ = 0;
};

// The hull is the figure's object, not the ship's root, so that leaning does not turn the body or
// the direction of the guns.
void Banking(Object& ship, Object& hull) {
  Animator& animator = ship.Add<Animator>();
  const auto bank = [&](const char* state, float lean) {
    animator.Add(Clip(state).Call(0, [hull = Handle<Object>(hull), lean] {
      // A turn still under way is dropped first, or two tweens would pull the hull to different
      // angles. A lean of 12 ends at 30 degrees about y and 12 about z.
      CancelTweens(hull);
      TurnTo(hull, {0, lean * 2.5f, lean}, 0.15f);
    }));
  };
  bank("Level", 0);
  bank("BankLeft", 12);
  bank("BankRight", -12);
  animator.OnFlag(Player::MovingLeft, true, "BankLeft");
  animator.OnFlag(Player::MovingRight, true, "BankRight");
  // Each flag levels the ship only out of its own bank, so clearing one side cannot cancel a bank
  // to the other.
  animator.OnFlag(Player::MovingLeft, false, "Level", "BankLeft");
  animator.OnFlag(Player::MovingRight, false, "Level", "BankRight");
}

void Weapons(Object& ship) {
  Shooter& guns = ship.Add<Shooter>();
  guns.projectilePrefab = Bolt("bolt1", {0.36f, 0.8f});
  guns.tier2Prefab = Bolt("bolt2", {0.36f, 0.85f});
  guns.tier3Prefab = Bolt("bolt3", {0.42f, 0.85f});
  guns.tier4Prefab = Bolt("bolt4", {0.46f, 0.9f});
  guns.tier5Prefab = Bolt("bolt5", {0.5f, 1});
  guns.boostProjectilePrefab = Bolt("bolt_boost", {0.3f, 0.6f});
  guns.projectileSpeed = tuning::kShotSpeed;
  // At a speed of 14 this lets a bolt fly 25.2 units, and EndAboveView ends it earlier if it
  // passes the top of the view.
  guns.projectileLifetime = 1.8f;
  guns.upgradesRequiredPerTier = tuning::kUpgradesPerTier;
  guns.upgradeScaling = tuning::kUpgradeScaling;
}

Shield& Bubble(Object& ship) {
  Object& bubble = Figure(ship, "bubble", 2.3f, kEffectOrder).Owner();
  ScaleTo(bubble, Vec3(1.07f), 0.4f).Ease(Ease::InOutSine).PingPong();
  return bubble.Add<Shield>();
}

// Starts at full health. The lambdas hold a reference to the figure, which is a child of the same
// object and lives as long as it does.
Health& Hull(Object& object, Sprite& figure, int strength, Color color) {
  Health& health = object.Add<Health>();
  health.health = health.maxHealth = strength;
  health.hitEffect = Sparks(color);
  health.damaged.Add(figure, [&figure] {
    figure.color = Color::Hex(0xFF7070);
    TintTo(figure, kWhite, 0.2f);
  });
  // Place and size are read from the figure when the event fires, so it must still exist at that
  // moment.
  health.died.Add(figure, [&figure, color] { Explosion(figure.Owner().Position(), figure.size.x, color); });
  return health;
}

void HealthBar(Object& boss, Health& health, float above) {
  constexpr Vec2 kSize{2.2f, 0.16f};
  // A boss flies turned half round, so a negative local y lies above it on the screen. The half
  // turn of the bar itself sets it upright again, as Upright does for figures.
  Object& bar = boss.NewChild("HealthBar", {0, -above, 0});
  bar.SetLocalEuler({0, 0, 180});
  bar.Add<Sprite>(Paint{.color = kBlack.WithAlpha(0.6f), .cornerRadius = 1}, kSize + 0.08f);
  Sprite& level = bar.Add<Sprite>(Paint{.color = Color::Hex(0xFF5D73), .cornerRadius = 1}, kSize);
  // The level changes only when damage is reported: 200 of 250 health fills 0.8 of the bar.
  health.damaged.Add(
      level, [&] { level.fill = static_cast<float>(health.GetHealth()) / static_cast<float>(health.GetMaxHealth()); });
}

void Hover(Object& object, float reach, float seconds) {
  MoveAxisTo(object, 1, object.Position().y + reach, seconds).Ease(Ease::InOutSine).PingPong();
}

}  // namespace

Health& Ship(Vec2 position) {
  // Bolts share the ship's layer, so without this rule they would hit the ship that fires them.
  // The next two keep enemies from harming each other and from touching pickups.
  physics2d::SetLayersMeet(kPlayerLayer, kPlayerLayer, false);
  physics2d::SetLayersMeet(kEnemyLayer, kEnemyLayer, false);
  physics2d::SetLayersMeet(kEnemyLayer, kPickupLayer, false);

  Object& ship = NewObject("Player", {position, 0});
  ship.tag = kPlayerTag;
  Sensor(ship, kPlayerLayer, tuning::kShipRadius);
  Exhaust(ship, kShipSize);
  Sprite& figure = Figure(ship, "ship", kShipSize);
  Banking(ship, figure.Owner());
  ship.Add<Player>();
  // Needs Player on the same object, because it looks it up in every late frame.
  ship.Add<SteeringSignal>();
  Weapons(ship);

  Health& health = Hull(ship, figure, tuning::kShipHealth, kMint);
  health.applyCameraShake = true;
  health.shield = Bubble(ship);
  return health;
}

Template<> EnemyTemplate(std::string_view name) {
  // Turns the name into an index, so "manta" gives 2. An unknown name gives the index past the
  // end, and at() throws std::out_of_range.
  const tuning::Enemy& kind =
      tuning::kEnemies.at(std::ranges::find(tuning::kEnemies, name, &tuning::Enemy::name) - tuning::kEnemies.begin());
  // The captured reference points into the constant table, which lasts for the whole program, so
  // the template may be kept and used at any later time.
  return [&kind](Object& enemy) {
    enemy.name = kind.name;
    enemy.tag = kEnemyTag;
    Sensor(enemy, kEnemyLayer, kind.size * 0.38f);
    enemy.Add<Pathfinder>();
    Health& health = Hull(enemy, Upright(Figure(enemy, kind.name, kind.size)), kind.health, Color::Hex(kind.color));
    health.points = kind.points;
    // A boss that could ram would vanish at a touch.
    if (kind.isBoss) {
      HealthBar(enemy, health, kind.size * 0.5f);
    } else {
      enemy.Add<DamageDealer>().damage = 20;
    }

    Shooter& gun = enemy.Add<Shooter>();
    gun.useAi = true;
    gun.projectilePrefab = EnemyShot;
    gun.projectileSpeed = kind.shotSpeed;
    // Makes shots of any speed cover the same 24 units: at speed 5 they last 4.8 seconds, at 6
    // they last 4.
    gun.projectileLifetime = kEnemyShotReach / kind.shotSpeed;
    gun.firingSpeed = kind.secondsPerShot;
    gun.firingSpeedVariance = kind.secondsPerShot / 3;
    // Only ever lowers the floor. A boss with 0.55 seconds between shots gets at most 0.275, so a
    // higher default cannot slow it down.
    gun.minimumFiringSpeed = std::min(gun.minimumFiringSpeed, kind.secondsPerShot / 2);
  };
}

Template<> PickupTemplate(std::string type, std::string_view art, float value) {
  // The art name is formatted into a string that the template owns, since the view passed in may
  // be gone by the time a pickup is spawned.
  return [type, art = fmt::format("pickup_{}", art), value](Object& object) {
    object.name = "Pickup";
    Sensor(object, kPickupLayer, 0.65f);
    ScaleTo(Upright(Figure(object, art, 1.3f)).Owner(), Vec3(1.14f), 0.35f).Ease(Ease::InOutSine).PingPong();
    Pickup& pickup = object.Add<Pickup>();
    pickup.type = type;
    pickup.value = value;
    // Pickup raises this before it destroys the object, so the position can still be read.
    pickup.taken.Add(pickup, [&object] { Shimmer(object.Position()); });
  };
}

// These objects get pictures and motion only, with no collider, health or gun, so nothing can
// happen between them.
void Parade(const Rect& view) {
  const struct {
    const char* art;
    Vec2 offset;
    float size;
  } foes[] = {{"saucer", {0, 3.1f}, 3.2f},
              {"scout", {-3.2f, 2.9f}, 1.3f},
              {"wasp", {3.2f, 2.9f}, 1.3f},
              {"manta", {-2.3f, 1.1f}, 1.5f},
              {"crab", {2.3f, 1.1f}, 1.45f}};
  float seconds = 1.3f;
  for (const auto& foe : foes) {
    Object& object = NewObject(foe.art, {view.Center() + foe.offset, 0});
    Figure(object, foe.art, foe.size);
    // Each foe takes 0.15 seconds longer than the one before, from 1.45 to 2.05, so that they do
    // not bob in step.
    Hover(object, 0.25f, seconds += 0.15f);
  }

  constexpr float kHeroSize = 2.5f;
  Object& hero = NewObject("Ship", {view.Center() - Vec2(0, 1), 0});
  Exhaust(hero, kHeroSize);
  Figure(hero, "ship", kHeroSize);
  Hover(hero, 0.2f, 1.1f);
}

}  // namespace XenoVolley::layout
