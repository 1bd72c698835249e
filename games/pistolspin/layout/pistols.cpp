/*
 * Turns the table of pistols into two lists of builders, one for the run and one for the carousel.
 * LoadPistols fills both in table order, so an index means the same pistol in either list. The
 * builders hold their own copy of the row and do their work when they are called. Both kinds of
 * pistol share the firing clip and the muzzle position, each in its own units.
 */
#include "games/pistolspin/layout/pistols.h"

#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/effects/trail.h"
#include "engine/storage/resources.h"
#include "games/pistolspin/layout/style.h"
#include "games/pistolspin/layout/tuning.h"
#include "games/pistolspin/names.h"
#include "games/pistolspin/pistol/feedback.h"
#include "games/pistolspin/pistol/gun.h"
#include "games/pistolspin/pistol/shot_visuals.h"
#include "games/pistolspin/shop/gun_ui.h"
#include "hub/look/look.h"
#include "kits/controls/idle_motion.h"

namespace PistolSpin {

using namespace engine;
using namespace hub::look;

namespace {

// The field names are the keys of the JSON table. The macro below demands all of them, so a row
// that lacks one throws while it is read; the initial values here don't stand in for it.
struct PistolRow {
  std::string name, art, sound, shot;
  bool shells = false;
  int price = 0;
  float gunPower = 0, rotationSpeed = 0, recoilTime = 0;
  int fullAmmo = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(PistolRow, name, art, sound, shot, shells, price, gunPower, rotationSpeed,
                                   recoilTime, fullAmmo)

// All pistols are drawn pointing right. These are shares of a picture's width, from its centre.
constexpr Vec2 kMuzzle{0.46f, 0.125f};
// Straight above the centre, by 0.16 of the width.
constexpr Vec2 kPort{0, 0.16f};
constexpr float kBarrelDown = -90;
constexpr float kFlashSeconds = 0.11f;
constexpr Vec2 kShowcaseSize{544, 374};
constexpr float kAsideScale = 0.46f;
// Makes a carousel pistol as large as the one that takes over from it.
constexpr float kRunScale = tuning::kPistolLength / tuning::kViewWidth * 1080 / kShowcaseSize.x;

// The keys are the words allowed in the "shot" column. An unknown word passes LoadPistols and
// throws from at() when the pistol for the run is built.
const std::map<std::string, void (SpawnBullet::*)()> kShotHandlers{
    {"bullet", &SpawnBullet::BulletSpawn},    {"ball", &SpawnBullet::SecondBulletSpawn},
    {"drop", &SpawnBullet::ThirdBulletSpawn}, {"laser", &SpawnBullet::LaserSpawn},
    {"rocket", &SpawnBullet::RocketSpawn},
};

// Every run needs a pistol, so a table without one stops the scene as a missing table does.
std::vector<PistolRow> ReadTable() {
  std::vector<PistolRow> rows = nlohmann::json::parse(resources::Read(ResourcePath("pistols.json")).value());
  if (rows.empty()) throw std::runtime_error(fmt::format("{} holds no pistols", ResourcePath("pistols.json")));
  return rows;
}

// Keeps the shell port open only on the copy that is in view.
class PortInView : public Component {
 public:
  explicit PortInView(Object& port) : port_(port) {}

 private:
  // The copies are kCopyDistance apart, so they can't both be nearer to the middle than half of
  // it: with one at 0.3 of the distance, the other is at -0.7. The check runs on the model,
  // because a port that is switched off could not be relied on to switch itself on again.
  void OnFrame() override { port_->SetActive(std::abs(Owner().Position().x) <= GunCollider::kCopyDistance / 2); }

  Handle<Object> port_;
};

// The picture jumps back by that much, behind a flash.
Clip FiringClip(Object& picture, Object& flash, float kick) {
  Clip clip(kFiringClip);
  // The flash goes off at the moment its scaling ends. The picture is back at zero after 0.2
  // seconds, so shots don't add up to a drift. The kick is in the units of the picture's parent:
  // 0.1 in the run, 40 of a width of 544 in the carousel.
  clip.Switch(0, flash, true)
      .Scale(flash, {{0, 0.7f}, {0.03f, 1.15f}, {kFlashSeconds, 0.5f}})
      .Switch(kFlashSeconds, flash, false)
      .Position(picture, {{0, {0, 0, 0}}, {0.04f, {-kick, 0, 0}}, {0.2f, {0, 0, 0}, Ease::OutQuad}})
      .Euler(picture, {{0, {0, 0, 0}}, {0.04f, {0, 0, 9}}, {0.2f, {0, 0, 0}, Ease::OutQuad}});
  return clip;
}

void AddModel(Object& copy, const PistolRow& row) {
  constexpr float kLength = tuning::kPistolLength;
  Object& model = copy.NewChild("Model");
  // The whole model is turned, so the parts inside are placed as if the pistol still pointed
  // right, and the kick along negative x becomes a kick upwards.
  model.SetLocalEuler({0, 0, kBarrelDown});
  Sprite& flash = NewSprite(model, "flash", kLength * 0.8f, kBursts, kMuzzle * kLength);
  // The pivot lies near the left end, so the flash sits on the muzzle and grows mostly away from
  // the barrel.
  flash.pivot.x = 0.15f;
  flash.Owner().SetActive(false);
  Object& port = model.NewChild("Port", {kPort * kLength, 0});
  port.tag = tag::kShellPlace;
  model.Add<PortInView>(port);

  SpawnBullet& spawner = model.Add<SpawnBullet>();
  // The flash marks the muzzle, so the spawner takes the same object as the place for bullets.
  spawner.bulletPlace = flash.Owner();
  Clip firing = FiringClip(NewSprite(model, row.art, kLength, kPistol).Owner(), flash.Owner(), 0.1f);
  // The shot is part of the clip: playing it at time 0 fires. The spawner is bound by address and
  // sits on the same model as the animator.
  firing.Call(0, std::bind_front(kShotHandlers.at(row.shot), &spawner));
  if (row.shells) firing.Call(0, [&spawner] { spawner.BulletShellSpawn(); });
  model.Add<Animator>().Add(std::move(firing));
}

GunCollider& NewCopy(Object& root, std::string name, float x, const PistolRow& row) {
  Object& copy = root.NewChild(std::move(name), {x, 0, 0});
  copy.tag = tag::kGunCopy;
  copy.Add<Body2D>().inertia = 1;  // so that rotationSpeed is in radians per second
  copy.Add<Collider2D>(shape2d::Box{tuning::kPistolBody}).isTrigger = true;
  AddModel(copy, row);
  Trail& wake = copy.Add<Trail>();
  wake.order = kMarks;
  wake.width = 0.4f;
  wake.color = kBrass.WithAlpha(0.22f);
  return copy.Add<GunCollider>();
}

// The pistol is two copies side by side that know each other, under a root that holds the Gun with
// its numbers from the table. The root is handed over inactive.
void BuildGamePistol(const PistolRow& row, Object& root) {
  root.name = row.name;
  root.tag = tag::kGun;
  root.SetActive(false);
  GunCollider& right = NewCopy(root, "Right", 0, row);
  GunCollider& left = NewCopy(root, "Left", -GunCollider::kCopyDistance, row);
  right.clonePos = left.Owner();
  left.clonePos = right.Owner();
  AddSound(root, row.sound);
  AddSound(right.Owner(), "empty");

  Gun& gun = root.Add<Gun>();
  gun.gunPower = row.gunPower;
  gun.rotationSpeed = row.rotationSpeed;
  gun.recoilTime = row.recoilTime;
  gun.fullAmmo = row.fullAmmo;
}

// Its first two children show only while it is selected.
Object& NewShowcaseModel(Object& item, const PistolRow& row) {
  Object& model = NewBox(item, "Model", Place::Centered(kShowcaseSize));
  // The halo and the glint must be made before the picture, since they are picked out as the first
  // two children.
  Picture(model, "Halo", Place::Centered(Vec2(kCarouselCell.y)), ResourcePath("halo"), kBrass.WithAlpha(0.5f));
  const Place corner = Place::Centered({64, 64}, {150, -90});
  kits::Breathe(Picture(model, "Glint", corner, ResourcePath("sparkle"), kBrass).Owner(), 0.35f);
  Object& picture = Picture(model, "Picture", Place::Fill(), ResourcePath(row.art)).Owner();
  // The same shares as in the run, here of 544: about 250 to the right and 68 up.
  Place atMuzzle = Place::Centered({300, 225}, kMuzzle * kShowcaseSize.x);
  atMuzzle.pivot.x = 0.15f;
  Object& flash = Picture(model, "Flash", atMuzzle, ResourcePath("flash")).Owner();
  flash.SetActive(false);
  model.Add<Animator>().Add(FiringClip(picture, flash, 40));
  return model;
}

void BuildMenuPistol(const PistolRow& row, Object& item) {
  // Narrower than its cell by more than the centre marker, so that two are never selected at once.
  constexpr Vec2 kTriggerSize{kCarouselCell.x - 10, kCarouselCell.y};
  item.name = row.name;
  item.Add<Box>(Place::Centered(kCarouselCell));
  item.Add<Collider2D>(shape2d::Box{kTriggerSize}).isTrigger = true;
  AddSound(item, row.sound);

  Object& model = NewShowcaseModel(item, row);
  Animator& animation = item.Add<Animator>();
  // The clips rely on each other's end sizes. FullyShrink starts from the small size and so suits
  // the pistols at the side, while Shrink and PistolSpin start from full size and suit the
  // selected one.
  animation.Add(Clip("Grow").Scale(model, {{0, kAsideScale}, {0.2f, 1, Ease::OutBack}}));
  animation.Add(Clip("Shrink").Scale(model, {{0, 1}, {0.15f, kAsideScale, Ease::OutQuad}}));
  animation.Add(Clip("FullyShrink").Scale(model, {{0, kAsideScale}, {0.15f, 0}}));
  // It turns to 360 - 90 = 270 degrees, which is a spin that ends with the barrel down, as the
  // pistol of the run is drawn.
  animation.Add(Clip("PistolSpin")
                    .Scale(model, {{0, 1}, {0.24f, kRunScale}})
                    .Euler(model, {{0, {0, 0, 0}}, {0.24f, {0, 0, 360 + kBarrelDown}, Ease::OutQuad}}));

  GunUI& gun = item.Add<GunUI>();
  gun.gunSprite = GameArt(row.art);
  gun.price = row.price;
}

}  // namespace

// Reads and parses the whole table on each call, so keep the result where it is needed often. It
// throws where LoadPistols would.
int CountPistols() { return static_cast<int>(ReadTable().size()); }

void LoadPistols() {
  // Emptied first, so that loading again replaces the pistols and doesn't double them.
  Data::gunsGame.clear();
  Data::gunsMenu.clear();
  for (const PistolRow& row : ReadTable()) {
    // The number is the index before the row is added, so the first pistol is "Pistol 00". Two
    // digits keep the names in table order when sorted, up to 100 pistols.
    const std::string name = fmt::format("Pistol {:02} {}", Data::gunsMenu.size(), row.name);
    // bind_front copies the row, which is gone once the loop ends.
    Data::gunsGame.emplace_back(std::bind_front(BuildGamePistol, row));
    Data::gunsMenu.push_back({name, row.price, ResourcePath(row.art), std::bind_front(BuildMenuPistol, row)});
  }
}

}  // namespace PistolSpin
