/*
 * Draws ground without end by working out, at each draw, which grid cells the camera can see and
 * rolling their props again from the cell's own numbers, so nothing is stored per cell. Late in
 * each frame the land is moved by a tenth of the camera's way, which Draw then undoes by working
 * in the land's local coordinates. The grandstands are ordinary objects that stay where they are
 * put.
 */
#include "games/skidlane/layout/scenery.h"

#include <array>

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "games/skidlane/layout/style.h"
#include "games/skidlane/layout/tuning.h"

namespace SkidLane {

using namespace engine;

namespace {

// The land slips this much less than the track, which makes the track stand above it.
constexpr float kParallax = 0.1f;
constexpr float kCellSize = 3.1f;
constexpr float kJitter = 0.55f;
constexpr float kPropChance = 0.62f;
constexpr Color kMownStripe = kWhite.WithAlpha(0.07f);

// Nothing grows where the stands are.
constexpr Rect kStadium{{-6.4f, 3.4f}, {6.4f, 18.4f}};

struct PropKind {
  const char* art;
  float width;
};
// Each entry is equally likely, so the two trees together make up 2 props in 10.
constexpr std::array kProps = {PropKind{"tree", 2.5f},    PropKind{"tree", 2},       PropKind{"pine", 2.2f},
                               PropKind{"blossom", 2.2f}, PropKind{"bushes", 1.7f},  PropKind{"pond", 2.6f},
                               PropKind{"tyres", 1.5f},   PropKind{"parasol", 1.7f}, PropKind{"flowers", 1.6f},
                               PropKind{"rocks", 1.4f}};

// Endless mown land with things scattered over it. Each cell of its grid always rolls the same.
class Land : public Drawable {
 public:
  Land() {
    for (const PropKind& kind : kProps) arts_.push_back(LoadArt(std::string("scenery/") + kind.art));
  }

  Color GetColor() const override { return kWhite; }
  void SetColor(Color /*tint*/) override {}
  Bounds LocalBounds() const override {
    // The bounds travel with the camera, so the land counts as in view wherever the car goes.
    return Bounds::Around(Owner().ToLocal(Camera::Main()->Owner().Position()), Vec3(kCellSize));
  }

  void Draw(Painter& painter) const override {
    const Camera& camera = *Camera::Main();
    const Vec2 center = Owner().ToLocal(camera.Owner().Position());
    const Rect view = Rect::Around(center, 2.f * camera.HalfView() + kCellSize);
    // Takes the cells whose centres lie in the widened view. From -7 to 7, with cells of 3.1, that
    // is -2.26 to 2.26, so cells -2 to 2.
    const glm::ivec2 first = glm::ceil(view.min / kCellSize);
    const glm::ivec2 last = glm::floor(view.max / kCellSize);

    for (int row = first.y; row <= last.y; ++row) {
      const Rect stripe = Rect::Around({center.x, row * kCellSize}, {view.Size().x, kCellSize / 2});
      painter.Fill(stripe, {.color = kMownStripe});
    }
    // Goes from the top row down, so that a lower prop covers the foot of the one behind it.
    for (int row = last.y; row >= first.y; --row) {
      for (int column = first.x; column <= last.x; ++column) DrawProp(painter, {column, row});
    }
  }

 private:
  // After the camera has moved.
  int Priority() const override { return 1; }
  void OnLateFrame() override {
    const Vec3 eye = Camera::Main()->Owner().Position();
    // The shift is zero with the camera at the start line, where kStadium lines up with the
    // stands. After 100 units of road the land has moved 10, so 90 units of it have gone by.
    Owner().SetPosition({(Vec2(eye) - Vec2(0, tuning::kStartLineY)) * kParallax, eye.z});
  }

  void DrawProp(Painter& painter, glm::ivec2 cell) const {
    // Column in the upper half, row in the lower. The 32-bit cast stops a negative row from
    // spilling into the column's bits: cell (1, -1) gives 0x00000001FFFFFFFF.
    Dice dice(static_cast<std::uint64_t>(cell.x) << 32 ^ static_cast<std::uint32_t>(cell.y));
    if (!dice.Chance(kPropChance)) return;
    const Vec2 place = Vec2(cell) * kCellSize + dice.InCircle() * kJitter;
    const int kind = dice.Int(0, kProps.size());
    if (!kStadium.Contains(place)) painter.Fill(Rect::Around(place, Vec2(kProps[kind].width)), {.art = arts_[kind]});
  }

  std::vector<Art> arts_;
};

void Grandstand(Vec2 place) {
  Object& stand = NewObject("Grandstand", {place, 0});
  AddArt(stand, "scenery/grandstand", 3.3f, order::kRoad);
  stand.SetAngle(place.x > 0 ? 0 : 180);
  AddShadow(stand, 0.3f);
}

}  // namespace

void BuildScenery() {
  NewObject("Land").Add<Land>().order = order::kScenery;
  // These places lie inside kStadium, so the two have to be changed together.
  for (const float x : {-4.f, 4.f}) {
    for (const float y : {7.9f, 13.9f}) Grandstand({x, y});
  }
}

}  // namespace SkidLane
