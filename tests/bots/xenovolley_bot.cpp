/*
 * Flies a ship by finger through waves of enemies until it has lasted long enough, destroyed a
 * boss and gathered its power-ups, then lets it be shot down and restarts. In each frame Pilot
 * first notes what is in view and how it moves, then scores a set of headings against a goal and
 * the dangers near by, and moves the finger along the cheapest. What became of a thing is worked
 * out from where it was last seen before it vanished. PlayBot runs this loop and fails as soon as
 * the ship is lost.
 */
#include <map>

#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "games/xenovolley/pickups/pickup.h"
#include "games/xenovolley/score_keeper.h"
#include "games/xenovolley/ships/health.h"
#include "games/xenovolley/ships/player.h"
#include "games/xenovolley/ships/shooter.h"
#include "tools/playtest/driver/player.h"

namespace xenovolley {

using namespace engine;
using namespace XenoVolley;

namespace {

constexpr float kGoalSeconds = 100;
constexpr float kTopSpeed = 9;  // of the ship under the bot's finger
constexpr Vec2 kRestingFinger{540, 600};
constexpr int kBossHealth = 200;
// A power-up outweighs any enemy while the goal still wants power-ups; after that, a boss outweighs it.
constexpr float kWantedPickupWorth = 5000;
constexpr float kSparePickupWorth = 300;

// Something in view, with the speed that it was seen to have.
struct Sighting {
  Handle<Object> object;
  Vec2 position{0};
  Vec2 velocity{0};
  float radius = 0;
};

class Pilot {
 public:
  // The place where the ship starts is kept as home: the goal falls back to it, and its height is
  // used for each goal.
  explicit Pilot(playtest::Player& player)
      : player_(player), ship_(FindTagged(kPlayerTag)), home_(ship_->Position2D()) {}

  int pickups = 0;
  bool destroyedBoss = false;

  bool IsAlive() const { return static_cast<bool>(ship_); }
  // Needs a living ship. The loop in PlayBot checks that after each frame, before it asks for the
  // tier again.
  int Tier() const { return ship_->Get<Shooter>()->weaponsTier; }

  void Fly() {
    // Has to come first, since both the goal and the cost are worked out from the sightings it
    // renews.
    Look();
    // Standing still and 12 directions at two paces make 25 choices. Standing still is first in
    // the list, so it wins a tie.
    std::vector<Vec2> headings{{0, 0}};
    for (int degrees = 0; degrees < 360; degrees += 30) {
      for (const float pace : {0.35f, 1.f})
        headings.push_back(FromHeading(static_cast<float>(degrees)) * kTopSpeed * pace);
    }
    const Vec2 velocity = std::ranges::min(headings, {}, [this](Vec2 heading) { return Cost(heading); });
    // The first call only puts the finger down. Later ones move it from where it was, so the ship
    // follows the change and not the place.
    if (!player_.IsDown()) return player_.Down(finger_ = kRestingFinger);
    player_.Move(finger_ += velocity * time::RealDelta() / Player::kUnitsPerPixel);
  }

 private:
  void Look() {
    const Vec2 ship = ship_->Position2D();
    std::map<std::uint64_t, Sighting> seen;
    for (const auto& collider : FindAll<Collider2D>()) {
      Object& object = collider->Owner();
      // Leaves out whatever shares the ship's layer, and things still above the upper edge of the
      // view.
      if (object.layer == ship_->layer || Camera::Main()->WorldToViewport(object.Position()).y > 1) continue;
      Sighting& now = seen[object.Id()] = {object, object.Position2D(), {0, 0}, collider->WorldBounds().Size().x / 2};
      now.velocity = object.Get<Body2D>()->Velocity();
      // Something moved by its position alone shows no speed on its body, so the speed is taken
      // from two sightings. From 2.0 to 1.9 in a sixtieth of a second is -6 per second.
      if (now.velocity == Vec2(0) && sightings_.contains(object.Id())) {
        now.velocity = (now.position - sightings_[object.Id()].position) / time::RealDelta();
      }
    }
    for (const auto& [id, old] : sightings_) {
      // A thing that is out of view but still exists is no event; only those whose object is gone
      // are judged.
      if (old.object) continue;
      // A power-up that vanished within 1.6 of the ship is taken as collected.
      pickups += wasPickup_[id] && glm::distance(old.position, ship) < 1.6f;
      // A boss that vanished below 0.98 of the view's height is taken as destroyed. Higher up it
      // has probably flown off.
      destroyedBoss |= wasBoss_[id] && Camera::Main()->WorldToViewport({old.position, 0}).y < 0.98f;
    }
    // The assignment yields the new sightings, so the loop runs over those. The kinds are written
    // down now because an object that is gone can no longer be asked.
    for (const auto& [id, thing] : sightings_ = std::move(seen)) {
      wasPickup_[id] = static_cast<bool>(thing.object->Get<Pickup>());
      wasBoss_[id] = thing.object->Get<Health>() && thing.object->Get<Health>()->GetMaxHealth() >= kBossHealth;
    }
  }

  // The share of its health that a boss has left, by its health bar: a boss already worn down is the one to finish
  // before it flies off. Other enemies show none.
  static float ShownHealth(const Health& health) {
    if (health.GetMaxHealth() < kBossHealth) return 1;
    // The floor of 0.05 keeps the division in Goal away from 0 and limits a worn-down boss to 20
    // times its points.
    return std::max(static_cast<float>(health.GetHealth()) / static_cast<float>(health.GetMaxHealth()), 0.05f);
  }

  // The limits match those in PlayBot's loop, so power-ups stay wanted until the bot has what it
  // needs.
  float PickupWorth() const { return pickups < 3 || Tier() < 2 ? kWantedPickupWorth : kSparePickupWorth; }

  // A power-up within reach, or else the line of fire of the most rewarding enemy.
  Vec2 Goal() const {
    const Vec2 ship = ship_->Position2D();
    Vec2 goal = home_;
    float best = 0;
    for (const auto& [id, thing] : sightings_) {
      if (thing.position.y < ship.y - 1) continue;
      const auto health = thing.object->Get<Health>();
      const float worth = thing.object->Get<Pickup>() ? PickupWorth()
                          : health                    ? static_cast<float>(health->points) / ShownHealth(*health)
                                                      : 0;
      // For an enemy 7 above the ship that drifts at 2 per second, the lead is 2 * 7 / 14 = 1
      // unit.
      const float lead = thing.velocity.x * (thing.position.y - ship.y) / 14;
      // Worth fades with the distance sideways: 100 points straight above give 33, and 200 points
      // 5 units away give 25. The 3 also keeps the divisor from 0.
      if (const float appeal = worth / (3 + std::abs(thing.position.x - ship.x)); appeal > best) {
        best = appeal;
        // Held within 4, so that the goal itself never lies in the strip beyond 4.4 that Cost
        // penalizes.
        goal.x = std::clamp(thing.position.x + lead, -4.f, 4.f);
      }
    }
    return goal;
  }

  float Cost(Vec2 velocity) const {
    constexpr float kCommitment = 0.25f;
    // A heading is judged as if it were kept for a quarter of a second and the ship then stood
    // still, as a new choice is made in the next frame anyway.
    const auto at = [&](float t) { return ship_->Position2D() + velocity * std::min(t, kCommitment); };
    const Vec2 miss = glm::abs(at(kCommitment) - Goal());
    float cost = miss.x + 0.7f * miss.y + (std::abs(at(kCommitment).x) > 4.4f || miss.y > 2.6f ? 50.f : 0);
    for (const auto& [id, thing] : sightings_) {
      if (!thing.object->Get<DamageDealer>() || glm::distance(thing.position, at(0)) > 7) continue;
      for (float t = 0.05f; t < 0.6f; t += 0.05f) {
        const float gap = glm::distance(at(t), thing.position + thing.velocity * t) - thing.radius;
        // Near dangers weigh more: a gap of 0.2 costs 0.5 * 12 / 0.2 = 30 at 0.1 s, but only 10 at
        // 0.5 s. From a gap of 0.7 on there is no cost.
        cost += std::max(0.7f - gap, 0.f) * 12 / (t + 0.1f);
      }
    }
    return cost;
  }

  playtest::Player& player_;
  Handle<Object> ship_;
  Vec2 home_;
  Vec2 finger_{0};
  std::map<std::uint64_t, Sighting> sightings_;
  std::map<std::uint64_t, bool> wasPickup_, wasBoss_;
};

}  // namespace

void PlayBot(playtest::Player& player) {
  player.LookAt("title");
  player.TapControl("Play");
  // This is the game's own Player, not the one from playtest that drives the bot.
  player.WaitFor<Player>();

  Pilot pilot(player);
  const double start = time::Now();
  while (time::Now() - start < kGoalSeconds || !pilot.destroyedBoss || pilot.pickups < 3 || pilot.Tier() < 2) {
    // The opening half minute is too quiet to stand for the game.
    if (time::Now() - start > 60) player.BeginAction();
    if (time::Now() - start > 30.4) player.Shot("announcement");
    if (pilot.pickups > 0) player.Shot("power-up");
    pilot.Fly();
    player.Expect(pilot.IsAlive(), "the ship to last 100 s, with a boss destroyed, three power-ups and tier 2");
  }
  player.EndAction();
  // With the finger up nothing steers the ship any more, and up to 180 s are left for it to be
  // lost.
  player.Up();

  player.WaitUntil(
      "the ship's end", [&] { return !pilot.IsAlive(); }, 180);
  player.Wait(1);
  player.LookAt("game-over");
  player.TapControl("PlayAgain");
  player.WaitFor<Player>();
  player.Expect(ScoreKeeper::instance->GetPlayerScore() == 0, "a restart at score 0");
}

}  // namespace xenovolley
