/*
 * Assembles the things of the game's world out of sprites, bodies, colliders and controllers.
 * NewTarget puts the log into the scene at once, while the other builders fill in an object that
 * is handed to them and so can serve as templates. The log and the coin also get hidden wedges,
 * whose bodies go to their controllers. The blades and the spike share MakeHazard, which gives
 * them their tag, body and collider.
 */
#include "games/bladetoss/layout/pieces.h"

#include "games/bladetoss/layout/effects.h"
#include "games/bladetoss/layout/style.h"
#include "games/bladetoss/layout/tuning.h"
#include "games/bladetoss/names.h"
#include "games/bladetoss/pieces/coin_controller.h"
#include "games/bladetoss/pieces/rim_hazards.h"
#include "hub/look/icons.h"

namespace BladeToss {

using namespace engine;

namespace {

constexpr float kFullTurn = 360;
constexpr int kLogPieces = 5;
constexpr int kCoinPieces = 3;
constexpr float kLogPieceOffset = 1.4f;  // from the log's centre to that of the piece's picture
constexpr float kCoinPieceOffset = 0.22f;
constexpr Vec2 kShadeOffset{0, -0.2f};

// The target's dark underside, which stays below it however it turns.
class Underside : public Component {
 public:
  explicit Underside(Sprite& face) : face_(face) {}

 private:
  void OnLateFrame() override {
    const Handle<Sprite> shade = Get<Sprite>();
    shade->SetEnabled(face_->IsEnabled());
    shade->art = face_->art;
    // The offset is added in world terms and is not turned with the face: a face at (0, 2) has its
    // shade at (0, 1.8) at any angle.
    Owner().SetPosition2D(face_->Owner().Position2D() + kShadeOffset);
    Owner().SetRotation(face_->Owner().Rotation());
  }

  Handle<Sprite> face_;
};

// The body starts out static, and mass, inertia and gravity do not move a static body: they count
// once its kind is changed.
Body2D& AddBody(Object& object, const tuning::Weight& weight) {
  Body2D& body = object.Add<Body2D>(BodyKind::Static);
  body.mass = weight.mass;
  body.inertia = weight.inertia;
  body.gravityScale = weight.gravityScale;
  return body;
}

// The hidden wedges that a round thing breaks into.
struct Wedges {
  Art art;
  int count;
  Vec2 center;
  float offset;
  Depth depth;
  tuning::Weight weight;
};

std::vector<Handle<Body2D>> AddWedges(Object& whole, const Wedges& wedges) {
  std::vector<Handle<Body2D>> bodies;
  for (int i = 0; i < wedges.count; ++i) {
    // One turn sets both where a piece stands and how it is rotated, so its upper side points
    // outwards. Five pieces stand 72 degrees apart.
    const Quat turn = AroundAxis(kForward, kFullTurn * i / wedges.count);
    Object& piece = whole.NewChild("Piece", Vec3(wedges.center, 0) + turn * kUp * wedges.offset);
    piece.SetLocalRotation(turn);
    // It is switched off before the sprite and the body are added, so the wedge stays hidden while
    // the thing is whole.
    piece.SetActive(false);
    AddSprite(piece, wedges.art, wedges.depth);
    bodies.emplace_back(AddBody(piece, wedges.weight));
  }
  return bodies;
}

void MakeHazard(Object& object, std::string name, Shape2D shape, const tuning::Weight& weight) {
  object.name = std::move(name);
  object.tag = kFinishTag;
  AddBody(object, weight);
  object.Add<Collider2D>(std::move(shape));
}

}  // namespace

TargetController& NewTarget() {
  Object& object = NewObject("Target", {tuning::kTargetPosition, 0});
  Sprite& face = AddSprite(object, GameArt("log"), kTargetDepth);
  object.Add<Collider2D>(shape2d::Circle{tuning::kTargetRadius});
  TargetController& target = object.Add<TargetController>();
  target.brokenPieces =
      AddWedges(object, {GameArt("log_piece"), kLogPieces, {0, 0}, kLogPieceOffset, kTargetDepth, tuning::kLogPiece});

  // It is no child of the log, whose turning would carry it round; Underside alone places it.
  Object& underside = NewObject("Underside");
  AddSprite(underside, face.art, kShadeDepth).color = kWhite.Darker(0.55f);
  underside.Add<Underside>(face);
  return target;
}

DynamicKnifeController& ThrownBlade(Object& object) {
  MakeHazard(object, "Blade", shape2d::Box{tuning::kBladeBox, tuning::kBladeBoxCenter}, tuning::kBlade);
  const Sprite& picture = AddSprite(object, GameArt("blades/scout"), kBladeDepth);
  DynamicKnifeController& knife = object.Add<DynamicKnifeController>();
  // The point lies half the height of the scout picture above the object's centre, and is measured
  // just once, here.
  knife.rayPoint = object.NewChild("RayPoint", {0, picture.size.y / 2, 0});
  knife.bouncedOff.Add(knife, PlaySparks);
  return knife;
}

// Its handle is at the top, and so points away from the target.
void FixedBlade(Object& object) {
  // The picture is flipped, so the box's centre is negated to match: (0, 0.3) would become (0,
  // -0.3).
  MakeHazard(object, "FixedBlade", shape2d::Box{tuning::kBladeBox, -tuning::kBladeBoxCenter}, tuning::kBlade);
  AddSprite(object, GameArt("fixed_blade"), kBladeDepth).flipY = true;
  object.Add<StaticKnifeController>();
}

void Spike(Object& object) {
  const auto& outline = tuning::kSpikeOutline;
  MakeHazard(object, "Spike", shape2d::Edge{{std::begin(outline), std::end(outline)}}, tuning::kSpike);
  // The object's position lies a fifth of the way up the picture, so the spike's foot reaches
  // below it.
  AddSprite(object, GameArt("spike"), kBladeDepth).pivot.y = 0.2f;
  object.Add<ObstacleController>();
}

void Coin(Object& object) {
  const Vec2 size(tuning::kCoinSize);
  const Vec2 center{0, tuning::kCoinLift};
  object.name = "Coin";
  object.layer = kCoinLayer;
  Sprite& picture = AddSprite(object, Art::Load(hub::look::icon::kGoldCoin), kCoinDepth);
  picture.size = size;
  // A pivot is a fraction of the size, hence the division. With a size of 1 and a lift of 0.5, a
  // pivot.y of 0.5 would drop to 0, and the picture would stand right above the object's position,
  // in line with its box.
  picture.pivot -= center / size;
  AddBody(object, tuning::kCoin);
  // A trigger reports what meets it but does not push back, so a coin stops nothing.
  object.Add<Collider2D>(shape2d::Box{size, center}).isTrigger = true;
  object.Add<CoinController>().coinPieces =
      AddWedges(object, {GameArt("coin_piece"), kCoinPieces, center, kCoinPieceOffset, kCoinDepth, tuning::kCoinPiece});
}

}  // namespace BladeToss
