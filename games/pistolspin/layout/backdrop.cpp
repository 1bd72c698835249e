#include "games/pistolspin/layout/backdrop.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "games/pistolspin/layout/style.h"
#include "hub/look/look.h"

namespace PistolSpin {

using namespace engine;

namespace {

struct Glow {
  Color middle, bottom;
};

// The sky passes through these as the camera climbs, and then begins again.
constexpr std::array kGlows{
    Glow{Color::Hex(0x68509E), Color::Hex(0xFF9E6B)}, Glow{Color::Hex(0x4650AE), Color::Hex(0xDB76AE)},
    Glow{Color::Hex(0x2750A4), Color::Hex(0x35AEC8)}, Glow{Color::Hex(0x1C4684), Color::Hex(0x2BAA9A)},
    Glow{Color::Hex(0x45308F), Color::Hex(0xB455C0)},
};
constexpr float kHeightPerGlow = 45;
constexpr Color kZenith = Color::Hex(0x27346E);
// Keeps scenery from being taken for a pickup.
constexpr Color kDistanceTint = Color::Hex(0xB4B0E0);

// How far things travel across the view before they come round again.
constexpr float kShortLoop = 16;
constexpr float kLongLoop = 32;
constexpr float kNoLoop = 0;

constexpr float kLandWidth = 6;
constexpr int kStarCount = 40;

// Something far off that the pistol passes now and then.
struct Sight {
  const char* art;
  float width;
  Vec2 place;
  float share;
  Depth depth;
};

constexpr std::array kSights{
    Sight{"balloon", 0.6f, {-2, 7}, 0.16f, kFarLand}, Sight{"balloon", 1, {1.8f, 12}, 0.26f, kFarLand},
    Sight{"moon", 3.2f, {1.4f, 8}, 0.08f, kMoon},     Sight{"comet", 1.7f, {-1.3f, 12}, 0.08f, kMoon},
    Sight{"planet", 2.4f, {-1.2f, 17}, 0.08f, kMoon}, Sight{"comet", 1.2f, {1.6f, 22}, 0.08f, kMoon},
};

// Grades the sky from the camera's background colour at the top to a glow at the bottom, which lights the clouds.
class Haze : public Component {
 public:
  std::vector<Handle<Sprite>> clouds;

 private:
  void OnWake() override { OnLateFrame(); }
  void OnLateFrame() override {
    constexpr float kCloudLight = 0.45f;
    const float climbed = Owner().Position().y / kHeightPerGlow;
    const auto passed = static_cast<std::size_t>(climbed);
    const Glow& from = kGlows[passed % kGlows.size()];
    const Glow& to = kGlows[(passed + 1) % kGlows.size()];
    Sky& sky = *Get<Camera>()->sky;
    sky.middle = Lerp(from.middle, to.middle, Wrap(climbed, 1));
    sky.bottom = Lerp(from.bottom, to.bottom, Wrap(climbed, 1));
    for (const auto& cloud : clouds) cloud->color = sky.bottom.Lighter(kCloudLight).WithAlpha(cloud->color.a);
  }
};

// Falls behind its parent, the camera, at a share of the camera's speed. One that loops comes round again from above.
class Parallax : public Component {
 public:
  Parallax(float share, float loop) : share_(share), loop_(loop) {}

 private:
  int Priority() const override { return 1; }  // after the camera has moved
  void OnWake() override {
    home_ = Owner().LocalPosition();
    OnLateFrame();
  }
  void OnLateFrame() override {
    float y = home_.y - Owner().Parent()->Position().y * share_;
    if (loop_ != kNoLoop) y = Wrap(y + kShortLoop / 2, loop_) - kShortLoop / 2;
    Owner().SetLocalPosition({home_.x, y, 1});
  }

  float share_;
  float loop_;
  Vec3 home_{0};
};

void AddStarField(Object& camera) {
  Dice dice(7);
  for (int i = 0; i < kStarCount; ++i) {
    const Vec2 place{dice.Float(-2.7f, 2.7f), kShortLoop * static_cast<float>(i) / kStarCount};
    const float nearness = dice.Float();
    Sprite& star = NewSprite(camera, "sparkle", Mix(0.07f, 0.22f, nearness), kStars, place);
    star.SetAlpha(Mix(0.35f, 0.85f, nearness));
    star.Owner().Add<Parallax>(Mix(0.03f, 0.07f, nearness), kShortLoop);
  }
}

void AddClouds(Object& camera, Haze& haze) {
  for (const Vec2 place : {Vec2{-1.9f, 1.9f}, {2.1f, -1.3f}, {0.9f, 6.2f}, {-1.2f, -6.4f}}) {
    Sprite& cloud = NewSprite(camera, "cloud", 2.2f, kFarClouds, place);
    cloud.SetAlpha(0.3f);
    cloud.Owner().Add<Parallax>(0.22f, kShortLoop);
    haze.clouds.emplace_back(cloud);
  }
  for (const Vec2 place : {Vec2{2.3f, 1.1f}, {-2.1f, 7.4f}}) {
    Sprite& cloud = NewSprite(camera, "cloud", 3.4f, kNearClouds, place);
    cloud.SetAlpha(0.45f);
    cloud.flipX = true;
    cloud.Owner().Add<Parallax>(0.45f, kShortLoop);
    haze.clouds.emplace_back(cloud);
  }
}

// Shows a view over its object's image for as long as that hides the world.
class ViewWhileOpaque : public Component {
 public:
  explicit ViewWhileOpaque(Object& view) : view_(view) {}

 private:
  void OnLateFrame() override { view_->SetActive(Get<Image>()->color.a >= 1); }

  Handle<Object> view_;
};

void AddPicture(Object& view, std::string_view art, Vec2 anchor, Vec2 offset, float width) {
  const Vec2 size = GameArt(art).Size();
  hub::look::Picture(view, std::string(art), Place::At(anchor, offset, size * (width / size.x)), ResourcePath(art));
}

}  // namespace

void AddBackdrop(Object& camera) {
  camera.Get<Camera>()->SetBackground(kZenith);
  AddStarField(camera);
  AddClouds(camera, camera.Add<Haze>());
  for (const Sight& sight : kSights) {
    Sprite& sprite = NewSprite(camera, sight.art, sight.width, sight.depth, sight.place);
    sprite.color = kDistanceTint;
    sprite.Owner().Add<Parallax>(sight.share, kLongLoop);
  }
  NewSprite(camera, "mesas", kLandWidth, kFarLand, {0, -3.9f}).Owner().Add<Parallax>(0.2f, kNoLoop);
  NewSprite(camera, "desert", kLandWidth, kNearLand, {0, -4.6f}).Owner().Add<Parallax>(0.5f, kNoLoop);
}

void AddNightView(Object& veil) {
  constexpr float kLandPixels = 1180;
  const Paint sky{.color = kGlows.back().middle, .bottomColor = kGlows.front().bottom};
  Object& view = NewImage(veil, "NightView", Place::Fill(), sky).Owner();
  view.SetActive(false);
  Dice dice(7);
  for (int i = 0; i < kStarCount; ++i) {
    const Vec2 spot{dice.Float(), dice.Float(0.35f, 1)};
    AddPicture(view, "sparkle", spot, {0, 0}, dice.Float(12, 36));
  }
  AddPicture(view, "moon", anchor::kTopLeft, {230, -330}, 460);
  AddPicture(view, "mesas", anchor::kBottom, {0, 260}, kLandPixels);
  AddPicture(view, "desert", anchor::kBottom, {0, 120}, kLandPixels);
  veil.Add<ViewWhileOpaque>(view);
}

}  // namespace PistolSpin
