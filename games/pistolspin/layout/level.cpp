/*
 * Turns the layer table into templates and defines what each of them builds: layers with their
 * pickups, the best-height marker and the height scale. LoadLevel only fills the static Data
 * tables; building waits until a template is spawned. A pickup is a parent with the animator and,
 * as child 0, the sprite, trigger and rule. The rule plays a clip on the parent by name, so clip
 * names here must match those in the pickup classes.
 */
#include "games/pistolspin/layout/level.h"

#include <nlohmann/json.hpp>

#include "engine/effects/particles.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/storage/resources.h"
#include "engine/text/world_text.h"
#include "games/pistolspin/climb/layers.h"
#include "games/pistolspin/climb/pickups.h"
#include "games/pistolspin/climb/score.h"
#include "games/pistolspin/data.h"
#include "games/pistolspin/layout/style.h"
#include "games/pistolspin/layout/tuning.h"
#include "games/pistolspin/names.h"
#include "hub/core/language/tr.h"
#include "hub/look/look.h"

namespace PistolSpin {

using namespace engine;
using namespace hub::look;
using hub::Tr;

namespace {

// Rows of cells, the top one first.
using LayerPlan = std::vector<std::string>;

constexpr Vec2 kLayerTrigger{1, 0.1f};

// The burst waits for Play; if it played on enabling, it would go off when the layer's pickups are
// switched on. Its particles live 0.65 seconds at most, just under the 0.7 that Vanish waits
// before destroying the parent.
Particles& NewBurst(Object& pickup, std::string_view art, Color color, Spread size) {
  Particles& burst = pickup.NewChild("Burst").Add<Particles>(ParticleStyle{.art = GameArt(art),
                                                                           .color = color,
                                                                           .burst = 10,
                                                                           .playsOnEnable = false,
                                                                           .shape = ParticleStyle::Shape::Circle,
                                                                           .lifetime = {0.35f, 0.65f},
                                                                           .speed = {1.5f, 4},
                                                                           .size = size,
                                                                           .angle = {0, 360},
                                                                           .spin = {-300, 300},
                                                                           .drag = 3});
  burst.order = kBursts;
  return burst;
}

// A pickup's child 0, which is what is seen and touched.
Sprite& NewTrigger(Object& pickup, std::string_view art, float width, const char* triggerTag,
                   const Shape2D& shape = shape2d::Circle{tuning::kPickupRadius}) {
  Sprite& sprite = NewSprite(pickup, art, width, kPickups);
  sprite.Owner().tag = triggerTag;
  sprite.Owner().Add<Collider2D>(shape).isTrigger = true;
  return sprite;
}

// Rocks the picture alone, leaving its trigger as it is.
Animator& AddIdling(Object& pickup, Sprite& sprite, Vec2 swell) {
  Animator& animation = pickup.Add<Animator>();
  animation.defaultState = "Idle";
  // The starting size is captured by value, so each step scales from it and not from the last
  // result: a coin 0.5 wide narrows to 0.35 halfway through the loop and returns.
  const auto resize = [&sprite, swell, size = sprite.size](float share) { sprite.size = size * (1.f + swell * share); };
  animation.Add(Clip("Idle").Value({{0, 0}, {0.5f, 1, Ease::InOutSine}, {1, 0, Ease::InOutSine}}, resize).Looping());
  return animation;
}

// Swells the sprite while it fades, both over 0.25 seconds. The sprite and burst are held by
// reference, which works because they belong to the same pickup as the animator that keeps the
// clip.
Clip TakenClip(std::string name, Sprite& sprite, Particles& burst) {
  Clip clip(std::move(name));
  clip.Scale(sprite.Owner(), {{0, 1}, {0.25f, 1.7f, Ease::OutQuad}})
      .Alpha(sprite, {{0, 1}, {0.25f, 0}})
      .Call(0, [&burst] { burst.Play(); });
  return clip;
}

void BuildCoin(Object& pickup) {
  Sprite& sprite = NewTrigger(pickup, "coin", 0.5f, "");
  sprite.Owner().Add<Coin>();
  // Coin and Bullet only start a clip, so the clip itself must start the sound.
  Speaker& sound = AddSound(pickup, "coin");
  Clip taken = TakenClip("CoinDestroy", sprite, NewBurst(pickup, "sparkle", kGold, {0.14f, 0.3f}));
  AddIdling(pickup, sprite, {-0.3f, 0}).Add(taken.Call(0, [&sound] { sound.Play(); }));
}

void BuildMagazine(Object& pickup) {
  Sprite& sprite = NewTrigger(pickup, "magazine", 1.05f, tag::kBullet);
  sprite.Owner().Add<Bullet>();
  Speaker& sound = AddSound(pickup, "reload");
  Clip taken = TakenClip("BulletDestroy", sprite, NewBurst(pickup, "shell", kWhite, {0.2f, 0.3f}));
  AddIdling(pickup, sprite, Vec2(0.1f)).Add(taken.Call(0, [&sound] { sound.Play(); }));
}

void BuildBooster(Object& pickup) {
  Sprite& sprite = NewTrigger(pickup, "booster", 1, tag::kSpeed);
  sprite.Owner().Add<Speed>();
  // On the trigger and not the parent: Speed looks for the speaker on its own object, and so the
  // clip has no sound call.
  AddSound(sprite.Owner(), "booster");
  Particles& burst = NewBurst(pickup, "sparkle", kAzure, {0.2f, 0.45f});
  AddIdling(pickup, sprite, {-0.04f, 0.12f}).Add(TakenClip("SpeedDestroy", sprite, burst));
}

void BuildBlocker(Object& pickup) {
  Sprite& sprite = NewTrigger(pickup, "blocker", 0.74f, tag::kBlocker, shape2d::Box{tuning::kBlockerBody});
  sprite.Owner().Add<Blocker>();
  // Has to be the second child, where Blocker looks for it. Blocker starts the burst itself, so
  // the clip doesn't.
  NewBurst(pickup, "shard", kWhite, {0.16f, 0.34f}).gravity = {0, -9, 0};
  Speaker& sound = AddSound(pickup, "blocker");
  pickup.Add<Animator>().Add(Clip(Blocker::kBreakClip)
                                 .Scale(sprite.Owner(), {{0, 1.2f}, {0.18f, 0.6f}})
                                 .Alpha(sprite, {{0.06f, 1}, {0.18f, 0}})
                                 .Call(0, [&sound] { sound.Play(); }));
}

void AddPickup(Object& pickups, char sign, Vec3 place) {
  switch (sign) {
    case 'o': return BuildCoin(pickups.NewChild("Coin", place));
    case 'M': return BuildMagazine(pickups.NewChild("Magazine", place));
    case '^': return BuildBooster(pickups.NewChild("Booster", place));
    case '#': return BuildBlocker(pickups.NewChild("Blocker", place));
    default: return;
  }
}

void BuildLayer(const LayerPlan& plan, Object& layer) {
  // The tag is what the spawner's trigger looks for, so that each layer that reaches it brings
  // another.
  layer.name = layer.tag = tag::kLayer;
  layer.Add<Collider2D>(shape2d::Box{kLayerTrigger}).isTrigger = true;
  layer.Add<Layer>();

  Object& pickups = layer.NewChild("Pickups");
  pickups.SetActive(false);
  for (std::size_t row = 0; row < plan.size(); ++row) {
    // Each row is centred on its own length. In a plan of 3 rows, the first cell of a 5-sign row
    // lies 2 cells left of the middle and 1 above it. An empty row makes size() - 1 wrap round,
    // but then no cell uses the result.
    const Vec2 middle = Vec2(plan[row].size() - 1, plan.size() - 1) / 2.f;
    for (std::size_t column = 0; column < plan[row].size(); ++column) {
      const Vec2 cell = (Vec2(column, row) - middle) * tuning::kLayerCell;
      AddPickup(pickups, plan[row][column], {cell.x, -cell.y, 0});
    }
  }

  // Kept beside the pickups and not among them, so that it stays on while they are off.
  Object& placeholder = layer.NewChild("Placeholder");
  placeholder.Add<Collider2D>(shape2d::Box{kLayerTrigger}).isTrigger = true;
  placeholder.Add<BulletPlace>().bulletPlace = pickups;
}

WorldText& NewWorldLabel(Object& parent, Vec2 place, std::string text, Color color, Align align) {
  const TextStyle style{.font = Font::Title(), .size = 0.3f, .color = color, .align = align};
  WorldText& label = parent.NewChild("Label", {place, 0}).Add<WorldText>(std::move(text), style);
  label.order = kMarks;
  return label;
}

void BuildHighscoreLine(Object& marker) {
  constexpr Vec2 kLine{0, -tuning::kMarkerOvershoot};
  marker.name = "HighscoreLine";
  marker.Add<Collider2D>(shape2d::Box{{tuning::kViewWidth, 0.1f}, kLine}).isTrigger = true;
  Sprite& line = NewSprite(marker, "best_line", tuning::kViewWidth, kMarks, kLine);
  WorldText& label = NewWorldLabel(line.Owner(), {2.55f, 0.32f}, Tr("BEST"), kBrass, Align::Right);
  HighscoreLine& rule = marker.Add<HighscoreLine>();
  // The label swells with the line, its parent, but needs a fade of its own. The marker is
  // destroyed at 0.5, when both fades are over.
  marker.Add<Animator>().Add(Clip("HighscoreFadeOut")
                                 .Scale(line.Owner(), {{0, 1}, {0.5f, 1.25f}})
                                 .Alpha(line, {{0, 1}, {0.5f, 0}})
                                 .Alpha(label, {{0, 1}, {0.5f, 0}})
                                 .Call(0.5f, [&rule] { rule.DestroyObject(); }));
}

// A stretch of the height scale. Once it is out of sight it moves up above the others.
class ScaleStretch : public Component {
 public:
  static constexpr int kPointsLong = 5;
  static constexpr int kStretches = 3;
  static constexpr float kLength = kPointsLong * Score::kUnitsPerPoint;

  ScaleStretch(WorldText& label, int points) : label_(label), points_(points) {}

 private:
  void OnWake() override { Show(); }
  void OnFrame() override {
    // By 10 points past its label, the stretch's top is at least 10 units below the camera. The
    // one labelled 5 moves at 15 points and becomes 20, right above 10 and 15.
    if (Score::currentScore - points_ < 2 * kPointsLong) return;
    points_ += kStretches * kPointsLong;
    Show();
  }
  // The camera, whose height is the score, comes to rest one unit above the pistol.
  void Show() {
    Owner().SetPosition2D({0, static_cast<float>(points_ * Score::kUnitsPerPoint - 1)});
    label_->text = std::to_string(points_);
  }

  Handle<WorldText> label_;
  int points_;
};

void BuildScoreLines(Object& scale) {
  constexpr float kEdge = -tuning::kViewWidth / 2;
  constexpr int kTicks = 10;
  constexpr Color kChalk = kWhite.WithAlpha(0.5f);
  scale.name = "ScoreLines";
  for (int i = 1; i <= ScaleStretch::kStretches; ++i) {
    Object& stretch = scale.NewChild("Stretch");
    for (int tick = 0; tick < kTicks; ++tick) {
      // Ten ticks over 10 units stand one unit, or half a point, apart. The longest marks the
      // label, the middle ones whole points and the short ones halves.
      const Vec3 place{kEdge, ScaleStretch::kLength * static_cast<float>(tick) / kTicks, 0};
      const Vec2 size{tick == 0 ? 0.8f : (tick % 2 == 0 ? 0.44f : 0.24f), 0.04f};
      stretch.NewChild("Tick", place).Add<Sprite>(Paint{.color = kChalk, .cornerRadius = 1}, size).order = kMarks;
    }
    WorldText& label = NewWorldLabel(stretch, {kEdge + 0.48f, 0}, "", kWhite.WithAlpha(0.75f), Align::Left);
    stretch.Add<ScaleStretch>(label, i * ScaleStretch::kPointsLong);
  }
}

}  // namespace

void LoadLevel() {
  // Parsed before the old layers are cleared, so malformed JSON throws with Data untouched.
  const auto table = nlohmann::json::parse(resources::Read(ResourcePath("layers.json")).value());
  Data::layers.clear();
  // A layer's place in the table is its template number. LayersSpawn draws numbers from 0, the
  // empty layer, to 20, so the table needs at least 21 plans. Each plan is copied into its
  // template, because the parsed table is gone when this returns.
  for (const auto& plan : table.at("layers"))
    Data::layers.emplace_back(std::bind_front(BuildLayer, plan.get<LayerPlan>()));
  Data::highscoreLine = BuildHighscoreLine;
  Data::scoreLines = BuildScoreLines;
}

}  // namespace PistolSpin
