#include "games/taptower/layout/backdrop.h"

#include "engine/render/sprite.h"

namespace TapTower::layout {

using namespace engine;

namespace {

// At this distance the view is 21 wide, and from 37 to 47 high.
constexpr float kDistance = 40;
constexpr float kDriftRange = 28;
constexpr Vec2 kWoodSize{21.4f, 16.05f};
constexpr float kBlueHue = 0.64f;
constexpr float kHueLean = 0.3f;
constexpr Color kHorizonGlow = Color::Hex(0xFFE6DC);

struct Drifter {
  const char* art;
  Vec2 place;
  float width;
  float alpha;
  float rise;  // for each unit that the camera sinks
  float spin = 0;
};

constexpr std::array kDrifters = {
    Drifter{"taptower/cloud", {-7.5f, 9}, 8, 0.2f, 0.25f},
    Drifter{"taptower/cloud", {8, 2}, 9, 0.26f, 0.3f},
    Drifter{"taptower/cloud", {-8, -8}, 9, 0.3f, 0.35f},
    Drifter{"taptower/cloud", {7, -24}, 7, 0.22f, 0.25f},
    Drifter{"taptower/sweet", {7.4f, 10.5f}, 3, 0.5f, 0.6f, 14},
    Drifter{"taptower/sweet", {-8, -19}, 3.6f, 0.6f, 0.8f, -18},
    Drifter{"taptower/swirl", {-7.6f, 2}, 2.4f, 0.5f, 0.7f, 25},
    Drifter{"taptower/swirl", {8.2f, -11}, 3, 0.6f, 0.9f, -20},
    Drifter{"taptower/doughnut", {-6.4f, 22}, 2.6f, 0.5f, 0.55f, 10},
    Drifter{"taptower/doughnut", {8, 26}, 3.2f, 0.55f, 0.75f, -12},
};

// Rises past the sinking camera, and comes round again from below.
class Drift : public Component {
 public:
  explicit Drift(const Drifter& plan) : plan_(plan) {}

 private:
  void OnWake() override { OnLateFrame(); }

  void OnLateFrame() override {
    const float risen = plan_.place.y - Owner().Parent()->DrawnPosition().y * plan_.rise;
    const float height = Wrap(risen + kDriftRange, 2 * kDriftRange) - kDriftRange;
    Owner().SetLocalPosition({plan_.place.x, height, kDistance});
    Owner().Turn(kForward * (plan_.spin * time::Delta()));
  }

  Drifter plan_;
};

// Deepens the camera's plain colour into a sky, and stands the wood on the bottom of the screen.
class Horizon : public Component {
 public:
  Handle<Sprite> wood;

 private:
  void OnWake() override {
    Sky& sky = *Get<Camera>()->sky;
    const Color plain = sky.top;
    const float hue = plain.ToHsv().hue;
    // Leaning towards blue sets the sky apart from the tower, and keeps warm hues from turning muddy.
    const float skyHue = hue + std::copysign(kHueLean, Wrap(kBlueHue - hue + 0.5f, 1) - 0.5f);
    const Color middle = Mix(plain, Color::FromHsv(skyHue, 0.4f, 1), 0.6f);
    sky = {Color::FromHsv(skyHue, 0.68f, 0.56f), kHorizonGlow, middle};
    wood->color = Color::FromHsv(skyHue, 0.24f, 1);
    OnLateFrame();
  }

  void OnLateFrame() override { wood->Owner().SetLocalPosition({0, -Get<Camera>()->HalfView(kDistance).y, kDistance}); }
};

}  // namespace

void Backdrop(Camera& camera) {
  Object& eye = camera.Owner();
  for (const Drifter& plan : kDrifters) {
    const Art art = Art::Load(plan.art);
    Object& object = eye.NewChild("Drifter");
    object.Add<Drift>(plan);
    const Paint paint{.art = art, .color = kWhite.WithAlpha(plan.alpha)};
    object.Add<Sprite>(paint, art.Size() * (plan.width / art.Size().x)).order = -3;
  }

  Sprite& wood = eye.NewChild("Wood").Add<Sprite>(Paint{.art = Art::Load("taptower/wood")}, kWoodSize);
  wood.pivot = {0.5f, 0.01f};
  wood.order = -2;
  eye.Add<Horizon>().wood = wood;
}

}  // namespace TapTower::layout
