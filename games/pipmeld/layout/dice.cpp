/*
 * Builds the dice as the player sees them: the template for playable ones, the loose ones on the
 * title, the cord that joins them and the particles of a burst. A playable die keeps its sprites
 * under a child figure, so springs in scale leave the root, with its collider and movement, alone.
 * Its acting component compares the mode's selection with the halo and answers events from the
 * die's tile. The title's dice carry sprites without game components, and are moved by tweens and
 * one looping clip.
 */
#include "games/pipmeld/layout/dice.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/effects/particles.h"
#include "games/pipmeld/board/auto_destroy.h"
#include "games/pipmeld/board/dice_game_tile.h"
#include "games/pipmeld/layout/table.h"
#include "games/pipmeld/layout/tuning.h"
#include "hub/look/icons.h"

namespace PipMeld::layout {

using namespace engine;

namespace {

constexpr Vec2 kDieSize{0.96f};
constexpr float kCordWidth = 0.12f;
constexpr float kCordEdgeWidth = 0.21f;
constexpr Color kCordEdge = Color::Hex(0x47190A);
constexpr int kLevels = tuning::kLevelColors.size();

// Levels count from 0 but the art counts from 1, so level 0 loads "pipmeld/pips1".
Art Pips(int level) { return Art::Load(fmt::format("pipmeld/pips{}", level + 1)); }

struct Face {
  Sprite& body;
  Sprite& pips;
};

// Braced initialisers run from left to right, so the body is made first and the pips, a later
// child, lie over it.
Face NewFace(Object& parent, int level) {
  const Paint body{.art = Art::Load("pipmeld/die"), .color = tuning::kLevelColors[level]};
  return {parent.NewChild("Body").Add<Sprite>(body, kDieSize),
          parent.NewChild("Pips").Add<Sprite>(Paint{.art = Pips(level)}, kDieSize)};
}

void PopEffect(Vec3 position, Color color) {
  const auto effect = [color](Object& object) {
    object.name = "Pop";
    object.Add<AutoDestroy>();
    const ParticleStyle chips{.art = Art::Load("pipmeld/die"),
                              .palette = {color, color.Lighter(0.4f)},
                              .burst = 4,
                              .shape = ParticleStyle::Shape::Circle,
                              .radius = 0.35f,
                              .lifetime = {0.45f, 0.75f},
                              .speed = {2.5f, 5.5f},
                              .size = {0.16f, 0.3f},
                              .spin = {-400, 400},
                              .gravity = {0, -9, 0},
                              .drag = 2.5f,
                              .sizeOverLife = {{0.5f, 1}, {1, 0}}};
    // Starting from a copy gives the sparkles the same lifetime, speed, fall and shrinking as the
    // chips; what is set below is all that differs.
    ParticleStyle sparkles = chips;
    sparkles.art = Art::Load(hub::look::icon::kSparkle);
    sparkles.palette = {kWhite};
    sparkles.burst = 2;
    sparkles.size = {0.25f, 0.45f};
    for (const ParticleStyle& style : {chips, sparkles}) object.Add<Particles>(style).order = kEffectOrder;
  };
  Spawn(effect, {.position = position});
}

// How a die behaves to the eye: it springs into its cell, swells while it is selected, jumps as it rises, and bursts.
class DieActing : public Component {
 public:
  Handle<DefaultGameMode> mode;
  Handle<Object> figure;
  Handle<Sprite> halo;

 private:
  static constexpr float kSelectedScale = 1.1f;
  static constexpr float kRisenScale = 1.45f;
  static constexpr float kSpringSeconds = 0.22f;

  // Both events belong to the DiceGameTile on the same object, so the die needs that component by
  // the time this one wakes.
  void OnWake() override {
    Subscribe(Get<DiceGameTile>()->OnLevelChanged(), &DieActing::Jump);
    Subscribe(Get<DiceGameTile>()->OnTileDestroyed, &DieActing::Burst);
  }

  void OnLateFrame() override {
    const bool selected = mode->CurrentSelection().Contains(Get<GameTile>());
    // The halo's enabled flag doubles as the memory of the previous frame. Without this return the
    // spring would be cancelled and restarted in every frame and never settle.
    if (selected == halo->IsEnabled()) return;
    halo->SetEnabled(selected);
    SpringTo(selected ? kSelectedScale : 1);
  }

  // A die with its halo on starts at 1.45 and settles back to 1. One without it starts at 0 and so
  // grows into view.
  void Jump() {
    // Its first level comes before it has ever been selected.
    figure->SetLocalScale(halo->IsEnabled() ? kRisenScale : 0);
    SpringTo(1);
  }

  // The colour is read at the moment of the burst, because the level may have changed since the
  // die was spawned.
  void Burst() { PopEffect(Owner().Position(), Get<DiceLevelBehaviour>()->Color()); }

  void SpringTo(float scale) {
    // An earlier spring may still be heading for another scale; left running, it would fight the
    // new one over the same figure.
    CancelTweens(figure);
    ScaleTo(figure, Vec3(scale), kSpringSeconds).Ease(Ease::OutBack);
  }
};

// Runs along another line, a little wider and under it.
class LineEdge : public Line {
 public:
  Handle<Line> core;

 private:
  // Copying the points here lets whoever draws the core change it freely without knowing that
  // there is an edge.
  void OnLateFrame() override { points = core->points; }
};

// At 0.99 against the face's 0.96, the halo reaches 0.015 past the sprite on either side. It
// starts disabled, which is the state that DieActing expects of an unselected die.
Sprite& Halo(Object& figure) {
  Sprite& halo = figure.NewChild("Halo").Add<Sprite>(Paint{.color = kCordEdge, .cornerRadius = 0.26f}, Vec2(0.99f));
  halo.SetEnabled(false);
  return halo;
}

Object& LooseDie(Object& parent, int level, Vec2 position, float scale, float angle = 0) {
  Object& die = parent.NewChild("Die", {position, 0});
  die.SetLocalScale(scale);
  die.SetAngle(angle);
  const Paint shade{.color = Color::Hex(0x7A2A10, 0.22f), .cornerRadius = 0.25f, .softness = 0.14f};
  // Added ahead of the face so that it lies beneath it.
  die.NewChild("Shadow", {0.03f, -0.1f, 0}).Add<Sprite>(shade, Vec2(0.9f));
  NewFace(die, level);
  return die;
}

void Arch(Object& showcase) {
  constexpr Vec2 kCenter{0, -0.5f};
  constexpr float kRadius = 2.75f;
  constexpr float kReach = 50;
  constexpr float kBob = 0.12f;
  for (int level = 0; level < kLevels; ++level) {
    // Six levels give leans of 50, 30, 10, -10, -30 and -50, which is symmetrical about the
    // upright heading of 90. The division needs at least two levels.
    const float lean = Mix(kReach, -kReach, static_cast<float>(level) / (kLevels - 1));
    const Vec2 place = kCenter + FromHeading(90 + lean) * kRadius;
    Object& die = LooseDie(showcase, level, place, 0.95f, lean * 0.6f);
    // Delays that grow by 0.2 per level keep the dice out of step, so the bobbing travels along
    // the arch as a wave.
    MoveLocalAxisTo(die, 1, place.y + kBob, 1).Ease(Ease::InOutSine).PingPong().Delay(0.2f * static_cast<float>(level));
  }
}

// Three twos are joined, slide together and become a three, over and over.
void Demonstration(Object& showcase) {
  constexpr float kScale = 1.3f;
  constexpr std::array<Vec3, 3> kPlaces{{{-0.7f, -0.6f, 0}, {0.7f, -0.6f, 0}, {0, 0.72f, 0}}};
  constexpr float kJoin = 0.7f, kSlide = 2, kMeld = 2.25f, kLeave = 3.4f, kEnd = 3.7f;

  Clip clip("Meld");
  for (const Vec3 place : kPlaces) {
    Object& die = LooseDie(showcase, 1, place, kScale);
    // All three hold still until 2 and then close in by 2.25. The last die's start and goal are
    // the same place, so the others come to it.
    clip.Position(die, {{kSlide, place}, {kMeld, kPlaces.back(), Ease::InQuad}});
    // Two keys at the same time make a jump: at 2.25 the scale drops from 1.3 to 0 without passing
    // through the values between.
    clip.Scale(die, {{0, 0}, {0.25f, kScale, Ease::OutBack}, {kMeld, kScale}, {kMeld, 0}});
  }
  // Level 2 shows three pips. This die stays at scale 0 until the meld, then appears at 2 in the
  // same instant as the others vanish, and settles at 1.6.
  Object& risen = LooseDie(showcase, 2, kPlaces.back(), 0);
  clip.Scale(risen,
             {{kMeld, 0}, {kMeld, 2}, {kMeld + 0.3f, 1.6f, Ease::OutBack}, {kLeave, 1.6f}, {kEnd, 0, Ease::InBack}});
  clip.Call(kMeld, [place = kPlaces.back()] { PopEffect(place, tuning::kLevelColors[1]); });

  Line& line = Cord(showcase.NewChild("Line"));
  clip.Value({{kJoin, 0}, {kSlide - 0.3f, 2}, {kSlide, 2}, {kSlide, 0}},
             [line = Handle<Line>(line), kPlaces](float drawn) {
               line->points.clear();
               if (drawn > 0) line->points = {kPlaces[0], Lerp(kPlaces[0], kPlaces[1], drawn)};
               if (drawn > 1) line->points.push_back(Lerp(kPlaces[1], kPlaces[2], drawn - 1));
             });

  Animator& animator = showcase.Add<Animator>();
  animator.defaultState = clip.Name();
  animator.Add(clip.Looping());
}

}  // namespace

Line& Cord(Object& object) {
  Line& core = object.Add<Line>();
  core.width = kCordWidth;
  core.order = kLineOrder;

  // One order below the core and 0.09 wider, the edge shows 0.045 on either side of it.
  LineEdge& edge = object.NewChild("Edge").Add<LineEdge>();
  edge.core = core;
  edge.width = kCordEdgeWidth;
  edge.color = kCordEdge;
  edge.order = kLineOrder - 1;
  return core;
}

// The list of levels is built once and copied into the returned function, which dresses one new
// object per call. The mode is kept as a handle, and its selection is looked up later, frame by
// frame.
TileTemplate DieTemplate(Handle<DefaultGameMode> mode) {
  std::vector<DiceLevel> levels;
  for (int level = 0; level < kLevels; ++level) levels.push_back({tuning::kLevelColors[level], Pips(level)});

  return [mode, levels](Object& die) -> GameTile& {
    die.name = "Die";
    DiceLevelBehaviour& level = die.Add<DiceLevelBehaviour>();
    level.diceLevels = levels;
    DiceMoveToBehaviour& movement = die.Add<DiceMoveToBehaviour>();
    movement.velocity = tuning::kFallSpeed;

    DiceGameTile& tile = die.Add<DiceGameTile>();
    tile.levelUpBehaviour = level;
    tile.moveToBehaviour = movement;
    tile.inputCollider = die.Add<Collider2D>(shape2d::Circle{tuning::kTouchRadius});

    DieActing& acting = die.Add<DieActing>();
    acting.mode = mode;
    acting.figure = die.NewChild("Figure");
    // The figure stays invisible until a level change reaches DieActing, which springs it up from
    // here.
    acting.figure->SetLocalScale(0);
    // The halo has to be added before the face, or it would cover the die instead of framing it.
    acting.halo = Halo(*acting.figure);

    const Face face = NewFace(*acting.figure, 0);
    DiceRenderer& renderer = die.Add<DiceRenderer>();
    renderer.spriteRenderer = face.body;
    renderer.overlay = face.pips;
    return tile;
  };
}

void Showcase() {
  Object& showcase = NewObject("Showcase");
  Arch(showcase);
  Demonstration(showcase);
}

}  // namespace PipMeld::layout
