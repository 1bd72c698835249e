/*
 * Builds a tube from glass pictures, a tap area and a Holder, and adds effects that follow the
 * Holder's state. Tube makes the fixed parts and gives the Holder what it works with, such as
 * Segment as the template for its liquid and a stream that starts switched off. In each late frame
 * TubeEffects reads the Holder's top liquid, total and receiver, and shows, moves or hides its own
 * sprites and particles to match.
 */
#include "games/flaskpour/layout/tube.h"

#include "engine/effects/particles.h"
#include "engine/physics2d/physics2d.h"
#include "games/flaskpour/layout/style.h"
#include "games/flaskpour/layout/tuning.h"
#include "hub/look/icons.h"

namespace flaskpour {

using namespace engine;

using namespace tuning;

namespace {

// The glass pictures, and where in them the tube's origin lies.
constexpr Vec2 kGlassSize{1.5f, 4.4f};
// The origin lies 0.2 units above the picture's lower edge, in the middle of its width.
constexpr Vec2 kGlassPivot{0.5f, 0.2f / kGlassSize.y};
constexpr float kStreamWidth = 0.17f;
constexpr float kSurfaceHeight = 0.14f;
// The rounded bottom reaches this far into the body, so that no seam shows.
constexpr float kSeam = 0.06f;

Sprite& NewPiece(Object& parent, std::string name, Paint paint, Vec2 size, Vec2 pivot, Depth depth) {
  Sprite& sprite = parent.NewChild(std::move(name)).Add<Sprite>(std::move(paint), size);
  sprite.pivot = pivot;
  sprite.order = depth;
  return sprite;
}

ParticleStyle Droplets() {
  return {.rate = 50,
          .loops = true,
          .playsOnEnable = false,
          .shape = ParticleStyle::Shape::Fan,
          .halfAngle = 28,
          .lifetime = {0.2f, 0.32f},
          .speed = {1.8f, 3.2f},
          .size = {0.08f, 0.17f},
          .gravity = {0, -12, 0}};
}

ParticleStyle Sparkles(Color color) {
  return {.art = Art::Load(hub::look::icon::kSparkle),
          .palette = {color.Lighter(0.4f), kWhite},
          .burst = 16,
          .shape = ParticleStyle::Shape::Circle,
          .radius = 0.3f,
          .lifetime = {0.5f, 0.9f},
          .speed = {1.5f, 4},
          .size = {0.3f, 0.65f},
          .spin = {-160, 160},
          .drag = 3};
}

// What a tube does for the eye alone: a bright surface, the trickle to its lip, a splash, and sparkles once sorted.
class TubeEffects : public Component {
 public:
  Handle<Holder> tube;
  Handle<Sprite> surface, trickle, halo;
  Handle<Particles> splash;
  Sound sortedClip = Sound::Load("flaskpour/sorted");

 private:
  // A tube that is already sorted when it starts gets no cheer, as nothing has changed.
  void OnStart() override { wasSorted_ = IsSorted(); }

  void OnLateFrame() override {
    const Handle<Liquid> top = tube->TopLiquid();
    surface->SetEnabled(top && top->Size() > kSurfaceHeight);
    halo->SetEnabled(top && tube->IsPending());
    trickle->SetEnabled(static_cast<bool>(tube->Receiver()));
    if (top) ShowSurface(top->Renderer().color);
    if (tube->Receiver()) {
      ShowPour(top->Renderer().color);
    } else {
      splash->Stop();
    }

    // Comparing with the last frame makes the cheer play once, on the change to sorted, and again
    // only if the tube was unsorted in between.
    if (IsSorted() && !wasSorted_) Cheer(top->Renderer().color);
    wasSorted_ = IsSorted();
  }

  // Both halves count: with a MAXValue of 4, three units of one colour are a single run but not
  // full, and two units each of two colours are full but not a single run.
  bool IsSorted() const {
    return tube->Liquids().size() == 1 && tube->CurrentTotal() >= static_cast<float>(tube->MAXValue());
  }

  void ShowSurface(Color color) {
    surface->Owner().SetPosition2D(tube->GetTopPoint());
    surface->color = color.Lighter(0.45f);
    halo->color = color.WithAlpha(0.55f);
  }

  void ShowPour(Color color) {
    const float side = std::copysign(1.f, tube->_liquidLine->Owner().LocalPosition().x);
    const float level = tube->CurrentTotal() * kUnitSize;
    // Keeps the trickle's outer edge on the liquid's edge: (1.04 - 0.238) / 2 = 0.401 from the
    // middle. With a total of 3 the level is 2.58, and the trickle covers the 1.42 up to the lip
    // at 4.
    trickle->Owner().SetLocalPosition({side * (kLiquidWidth - trickle->size.x) / 2, level, 0});
    trickle->size.y = kLip.y - level;
    trickle->color = color;

    splash->Owner().SetPosition2D(tube->Receiver()->GetTopPoint());
    // The splash is a child of the tube that pours, so while pouring it is put at the receiver and
    // its rotation reset in each frame.
    splash->Owner().SetRotation(kNoRotation);
    splash->color = color.Lighter(0.35f);
    if (!splash->IsPlaying()) splash->Play();
  }

  void Cheer(Color color) {
    PlayParticles(Sparkles(color), Owner().ToWorld({0, kLip.y, 0}), kSparkles).sortLayer = Front;
    Holder::PlayClipIfCan(sortedClip);
  }

  bool wasSorted_ = false;
};

Liquid& Segment(Object& object) {
  object.name = "Liquid";
  Liquid& liquid = object.Add<Liquid>();
  liquid._unitSize = kUnitSize;
  liquid._groupColors.assign(kLiquidColors.begin(), kLiquidColors.end());
  liquid._bottomRendererSize = kRoundedBottom;
  // The body starts with no height and has its pivot at the bottom, so added height goes upwards.
  liquid._renderer = NewPiece(object, "Body", {}, {kLiquidWidth, 0}, {0.5f, 0}, kLiquid);
  liquid._bottomRenderer = NewPiece(object, "Bottom", {.art = GameArt("liquid_bottom")},
                                    {kLiquidWidth, kRoundedBottom + kSeam}, {0.5f, 0}, kLiquid);
  return liquid;
}

void AddEffects(Holder& tube) {
  Object& object = tube.Owner();
  TubeEffects& effects = object.Add<TubeEffects>();
  effects.tube = tube;
  effects.surface =
      NewPiece(object, "Surface", {.cornerRadius = 1}, {kLiquidWidth, kSurfaceHeight}, Vec2(0.5f), kSplash);
  effects.trickle = NewPiece(object, "Trickle", {}, {kStreamWidth * 1.4f, 0}, {0.5f, 0}, kLiquid);
  const Paint glow{.cornerRadius = 0.5f, .stroke = 0.3f, .softness = 0.35f};
  // At the shelf's depth the glow lies behind the tube's back, and being 0.1 larger each way it
  // shows around the glass.
  effects.halo = NewPiece(object, "Halo", glow, {kGlassSize.x + 0.1f, kGlassSize.y + 0.1f}, {0.5f, 0.07f}, kShelf);
  effects.splash = object.NewChild("Splash").Add<Particles>(Droplets());
  effects.splash->order = kSplash;
}

}  // namespace

Holder& Tube(Object& object) {
  object.name = "Tube";
  NewPiece(object, "Back", {.art = GameArt("tube_back")}, kGlassSize, kGlassPivot, kGlassBack);
  NewPiece(object, "Glass", {.art = GameArt("tube_glass")}, kGlassSize, kGlassPivot, kGlass);
  // The box is as wide as the spacing, so the tap areas of neighbours meet without a gap. It is
  // 4.9 high around y = 1.84, from -0.61 to 4.29.
  object.Add<Collider2D>(shape2d::Box{{kTubeSpacing, kTapHeight}, {0, kLip.y / 2 - kGlassBase}}).isTrigger = true;

  Holder& tube = object.Add<Holder>();
  tube._liquidPrefab = Segment;
  tube._content = object.NewChild("Content");
  tube._leftSideDeliverPoint = object.NewChild("LeftLip", {-kLip.x, kLip.y, 0});
  tube._rightSideDeliverPoint = object.NewChild("RightLip", {kLip, 0});
  tube._transferNearOffset = kParkingOffset;
  tube._liquidLine = NewPiece(object, "Stream", {}, {kStreamWidth, 1}, {0.5f, 1}, kStream);
  tube._liquidLine->Owner().SetActive(false);
  tube._audio = object.Add<Speaker>();
  tube._liquidTransferClip = Sound::Load("flaskpour/pour");
  tube._popClip = Sound::Load("flaskpour/lift");
  tube._putClip = Sound::Load("flaskpour/put");
  AddEffects(tube);
  return tube;
}

}  // namespace flaskpour
