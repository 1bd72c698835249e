/*
 * Defines what a pistol sends out: five kinds of shot that share one builder and differ only in
 * their ShotLook, and the ejected shell. LoadShots stores the builders in Data as callables that
 * take just the object to fill, so nothing is built until one of them is called. Each finished
 * object also carries its own end, by a clip's last call or by a timed destroy.
 */
#include "games/pistolspin/layout/shots.h"

#include "engine/effects/particles.h"
#include "games/pistolspin/layout/style.h"
#include "games/pistolspin/pistol/shot_visuals.h"
#include "hub/look/look.h"

namespace PistolSpin {

using namespace engine;
using namespace hub::look;

namespace {

struct ShotLook {
  std::string_view art;
  float length;
  float seconds;  // to leave the view
  Color puff;
};

constexpr float kRange = 9;
// Outlasts the puff, whose particles live for up to 0.55 seconds, so that a quick shot does not
// take its puff away with it.
constexpr float kLingerSeconds = 0.6f;

void BuildShot(const ShotLook& look, Object& shot) {
  shot.name = "BulletFly";
  shot.Add<Particles>(ParticleStyle{.color = look.puff,
                                    .burst = 8,
                                    .shape = ParticleStyle::Shape::Fan,
                                    .direction = kRight,
                                    .halfAngle = 40,
                                    .lifetime = {0.3f, 0.55f},
                                    .speed = {1, 4},
                                    .size = {0.14f, 0.36f},
                                    .drag = 5,
                                    .sizeOverLife = {{0, 0.5f}, {1, 1.2f}},
                                    .alphaOverLife = {{0, 0.6f}, {1, 0}}})
      .order = kShotsDepth;

  Sprite& sprite = NewSprite(shot, look.art, look.length, kShotsDepth);
  sprite.pivot.x = 0;
  BulletFly& fly = shot.Add<BulletFly>();
  Animator& flight = shot.Add<Animator>();
  flight.defaultState = "Fly";
  // Only the sprite's child object moves, so the puff stays where the shot was fired. The bullet
  // covers 9 units in 0.35 seconds and starts to fade at 0.245, but its object lasts until 0.6;
  // the rocket, at 0.7 seconds, ends with its flight.
  flight.Add(Clip("Fly")
                 .Position(sprite.Owner(), {{0, {0, 0, 0}}, {look.seconds, {kRange, 0, 0}}})
                 .Alpha(sprite, {{look.seconds * 0.7f, 1}, {look.seconds, 0}})
                 .Call(std::max(look.seconds, kLingerSeconds), [&fly] { fly.BulletDestroy(); }));
}

void BuildShell(Object& shell) {
  constexpr float kFallSeconds = 1.4f;
  shell.name = "Bullet Shell";
  shell
      .Add<Particles>(ParticleStyle{.art = GameArt("shell"),
                                    .burst = 1,
                                    .playsOnEnable = false,
                                    .shape = ParticleStyle::Shape::Fan,
                                    .lifetime = {kFallSeconds},
                                    .speed = {2.2f, 3.2f},
                                    .size = {0.28f},
                                    .spin = {500, 900},
                                    .gravity = {0, -6, 0}})
      .order = kShotsDepth;
  shell.Add<BulletShellFly>();
  // Uses the same constant as the particle's lifetime, so the two change together.
  shell.DestroyAfter(kFallSeconds);
}

}  // namespace

// ShotLook holds a view of the art's name, and the bound copy lives as long as the callable.
// String literals stay valid that long; a temporary string would not.
void LoadShots() {
  Data::firstBullet = std::bind_front(BuildShot, ShotLook{"shot_bullet", 0.9f, 0.35f, kWhite});
  Data::secondBullet = std::bind_front(BuildShot, ShotLook{"shot_ball", 0.9f, 0.5f, kMist});
  Data::thirdBullet = std::bind_front(BuildShot, ShotLook{"shot_drop", 0.9f, 0.55f, kAzure});
  Data::laser = std::bind_front(BuildShot, ShotLook{"shot_laser", 1.8f, 0.28f, kMint});
  Data::rocket = std::bind_front(BuildShot, ShotLook{"shot_rocket", 1.2f, 0.7f, kTangerine});
  Data::bulletShell = BuildShell;
}

}  // namespace PistolSpin
