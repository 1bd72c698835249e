/*
 * Turns bare objects into the things of the game: the ring, pieces of pipe with their obstacles,
 * the finish, tokens and bursts. The caller makes and places the object, and these functions add
 * its models, triggers, tags and behaviour. A piece is laid out from its plan, in which each
 * character stands for one row and the number of rows gives the length of the pipe. What is seen
 * and what is touched are built separately, and contact shapes are simpler than the models.
 */
#include "games/spiralhalo/layout/templates.h"

#include "engine/effects/particles.h"
#include "engine/physics3d/physics3d.h"
#include "engine/scene/find.h"
#include "games/spiralhalo/collision.h"
#include "games/spiralhalo/layout/meshes.h"
#include "games/spiralhalo/motion.h"
#include "games/spiralhalo/names.h"
#include "games/spiralhalo/obstacle.h"
#include "games/spiralhalo/pipe.h"
#include "games/spiralhalo/player_controller.h"
#include "hub/look/icons.h"
#include "hub/look/palette.h"

namespace SpiralHalo::layout {

using namespace engine;
using namespace tuning;

namespace {

// The ring's contact shape is a little slimmer than it looks.
constexpr float kRingHalfBand = 0.04f;
constexpr int kBandSegments = 16;

constexpr float kPartReach = 0.28f;  // of beads and thorns, from the pipe's wall
constexpr float kPartHeight = 0.3f;
constexpr float kBeadLift = 0.07f;
constexpr float kBeadPitch = 0.47f;
constexpr float kTwistPerRow = 14;

constexpr float kCatchingWidth = 4;  // holds the ring at any width
constexpr float kMarkerRadius = 0.05f;
constexpr float kTokenRadius = 0.35f;

constexpr float kFinishHeight = 3;
constexpr float kLastPipeLength = 5;
constexpr float kStarHeight = 5.7f;
constexpr Material kShining{.emission = Color::Hex(0x3A2C08), .gloss = 0.6f};
constexpr Material kPipeFinish{.emission = Color::Hex(0x1A161C)};
constexpr float kBurstSeconds = 0.9f;

Collider3D& AddTrigger(Object& object, Shape3D shape) {
  Collider3D& trigger = object.Add<Collider3D>(std::move(shape));
  trigger.isTrigger = true;
  return trigger;
}

// A flat ring, hollow in the middle.
shape3d::Compound Band(float innerRadius, float outerRadius, float height) {
  shape3d::Compound band;
  // A hull is convex and can't have a hole, so the ring is put together from 16 blocks of eight
  // corners each. Block 0 covers 0 to 22.5 degrees, and neighbours meet at the same edge.
  for (int segment = 0; segment < kBandSegments; ++segment) {
    std::vector<Vec3>& points = band.hulls.emplace_back().points;
    for (const int edge : {segment, segment + 1}) {
      for (const float radius : {innerRadius, outerRadius}) {
        const Vec3 corner = Around(360.f * edge / kBandSegments, radius);
        points.insert(points.end(), {corner - kUp * (height / 2), corner + kUp * (height / 2)});
      }
    }
  }
  return band;
}

ParticleStyle Sparkles() {
  return {.art = Art::Load(hub::look::icon::kSparkle),
          .palette = {kWhite, hub::look::kGold},
          .burst = 16,
          .duration = 0,
          .lifetime = {0.4f, 0.8f},
          .speed = {2, 6},
          .size = {0.3f, 0.65f},
          .spin = {-180, 180},
          .gravity = {0, 6, 0},
          .drag = 2};
}

void TokenSparkles(Object& burst) { burst.Add<Particles>(Sparkles()); }

void Shards(Object& shards, const Materials& materials) {
  // Switched off before the shards are added, so that they wait unseen, with their bodies idle,
  // inside the whole ring.
  shards.SetActive(false);
  PlayerPieces& pieces = shards.Add<PlayerPieces>();
  pieces.explosionRadius = kExplosionRadius;
  pieces.explosionForce = kExplosionForce;
  pieces.explosionUpward = kExplosionUpward;

  for (int i = 0; i < kShardCount; ++i) {
    const float yaw = 360.f * i / kShardCount;
    // Each shard lies where its part of the ring is, so the pieces can take the ring's place
    // without a jump.
    Object& shard = shards.NewChild("Shard", Around(yaw, kRingRadius));
    shard.SetLocalEuler(kUp * yaw);
    shard.Add<Model>(ShardMesh(), materials.ring);
    shard.Add<Collider3D>(shape3d::Sphere{kRingHalfBand});
    // The axis of the spin lies flat and turns by 108 degrees from one shard to the next, so that
    // neighbours tumble in different ways at the same speed.
    shard.Add<Body3D>().SetAngularVelocity(Around(3 * yaw, 6));
  }
}

// Shows a piece's lower rim as deadly if it is wider than the piece that the ring is on.
class StepWarning : public Component {
 public:
  explicit StepWarning(Pipe& pipe) : pipe_(pipe) {}

 private:
  // Decided once, when the piece starts, and not looked at again. The ring has to be in the scene
  // by then. Only the model is switched: the step has no trigger, so it warns and does nothing
  // else.
  void OnStart() override { Get<Model>()->SetEnabled(pipe_->RingWidth() > Find<PlayerController>()->minScale); }

  Handle<Pipe> pipe_;
};

Pipe& PipeLength(Object& pipe, float width, float length) {
  pipe.NewChild("NextStart", kUp * length);
  // Only the width is scaled. The mesh is one unit across but already has its true length, and the
  // marker at the upper end keeps its height.
  pipe.SetLocalScale({width, 1, width});
  pipe.Add<Model>(PipeMesh(length), kPipeFinish);
  AddTrigger(pipe, shape3d::Box{{kCatchingWidth, length, kCatchingWidth}, kUp * (length / 2)});
  return pipe.Add<Pipe>();
}

void Beads(Object& row, float width, const Materials& materials) {
  row.tag = tag::kDestroyable;
  row.Add<Obstacle>().skins = BeadMeshes();
  // One cylinder stands for the whole row, so there is a single contact however many beads there
  // are. At width 1 its radius is 0.78.
  AddTrigger(row, shape3d::Cylinder{width / 2 + kPartReach, kPartHeight});

  const float radius = width / 2 + kBeadLift;
  // The fraction is dropped, so beads never stand closer than the pitch. At width 1 the radius is
  // 0.57 and 7.6 beads would fit, so 7 are spread evenly, about 0.51 apart.
  const int count = static_cast<int>(2 * kPi * radius / kBeadPitch);
  for (int i = 0; i < count; ++i) {
    const float yaw = 360.f * i / count;
    Object& bead = row.NewChild("Bead", Around(yaw, radius));
    bead.SetLocalEuler(kUp * yaw);
    bead.Add<Model>(BeadMeshes().front(), materials.beads);
  }
}

void Thorns(Object& row, float width, const Materials& materials) {
  row.tag = tag::kObstacle;
  // Round about the axis, so the turning of the row makes no difference to what it touches.
  AddTrigger(row, shape3d::Cylinder{width / 2 + kPartReach, kPartHeight});
  row.Add<Model>(ThornsMesh(width), materials.danger);
  row.Add<Rotation>();
}

void Hoop(Object& row, const Materials& materials) {
  row.tag = tag::kOutsideObstacle;
  AddTrigger(row, Band(kHoopInnerRadius, kHoopOuterRadius, kPartHeight));
  // The model is a child so that it can turn alone, while the band of hulls on the row stays
  // still.
  Object& look = row.NewChild("Look");
  look.Add<Model>(HoopMesh(), materials.danger);
  look.Add<Rotation>();
}

void Part(Object& row, char kind, float width, const Materials& materials) {
  if (kind == 'x') return Thorns(row, width, materials);
  if (kind == 'H') return Hoop(row, materials);

  // Whatever is neither thorns nor a hoop becomes beads, so an unknown character in a plan gives a
  // plain row. Two characters add to that: 's' makes the row turn and '?' gives it the random
  // removal.
  Beads(row, width, materials);
  if (kind == 's') row.Add<Rotation>();
  if (kind == '?') row.Add<DestroyRandomly>();
}

}  // namespace

void Ring(Object& ring, const Materials& materials) {
  ring.tag = tag::kPlayer;
  ring.SetLocalScale(kRingScale);
  ring.Add<Model>(RingMesh(), materials.ring);
  ring.Add<Body3D>(BodyKind::Kinematic);
  // Reaches from 0.46 to 0.54 before scaling, and is hollow so that the pipe can pass through. It
  // starts disabled, so the ring touches nothing until the trigger is enabled.
  AddTrigger(ring, Band(kRingRadius - kRingHalfBand, kRingRadius + kRingHalfBand, 2 * kRingHalfBand)).SetEnabled(false);
  ring.Add<Collision>().tokenParticle = TokenSparkles;

  PlayerController& controller = ring.Add<PlayerController>();
  controller.scaleSpeed = kScaleSpeed;
  controller.movementSpeed = kClimbSpeed;
  controller.waitingHeight = kWaitingHeight;
  Shards(ring.NewChild("Shards"), materials);
}

void Piece(Object& piece, const PiecePlan& plan, const Materials& materials) {
  piece.name = "Piece";
  // Empty rows count too, so a plan of ten characters is ten row heights long whatever they are.
  const float length = static_cast<float>(plan.rows.size()) * kRowHeight;
  Pipe& pipe = PipeLength(piece.NewChild("Pipe"), plan.width, length);

  // On the axis, where the ring never touches it: the clean-up trigger takes the piece by this.
  AddTrigger(piece, shape3d::Sphere{kMarkerRadius, kUp * length});

  Object& step = piece.NewChild("Step");
  step.Add<Model>(StepMesh(plan.width), materials.danger);
  step.Add<StepWarning>(pipe);

  for (int i = 0; i < std::ssize(plan.rows); ++i) {
    if (plan.rows[i] == '.') continue;
    // Row 0 lies at the foot of the piece. Each row above it is turned by 14 degrees more, which
    // makes the beads wind round the pipe: row 3 stands at 42 degrees.
    Object& row = piece.NewChild("Part", kUp * (i * kRowHeight));
    row.SetLocalEuler(kUp * (i * kTwistPerRow));
    Part(row, plan.rows[i], plan.width, materials);
  }
}

void EndLine(Object& line) {
  line.name = "EndLine";
  line.tag = tag::kEndLine;
  line.Add<Model>(PipeMesh(kLastPipeLength), kPipeFinish);
  // A full plate across the pipe, at the height of the chequers, so the ring meets it at any
  // width.
  AddTrigger(line, shape3d::Box{{kCatchingWidth, kPartHeight, kCatchingWidth}, kUp * kFinishHeight});
  line.NewChild("Chequers", kUp * kFinishHeight).Add<Model>(FinishMesh());

  Object& star = line.NewChild("Star", kUp * kStarHeight);
  star.Add<Model>(StarMesh(), kShining);
  star.Add<Rotation>();
}

void Token(Object& token) {
  token.name = token.tag = tag::kToken;
  token.Add<Model>(TokenMesh(), kShining);
  token.Add<Rotation>();
  AddTrigger(token, shape3d::Sphere{kTokenRadius});
}

void BeadBurst(Object& burst, const Materials& materials) {
  burst.name = "BeadBurst";
  // The colour is read when the burst is made and not when the recipe is stored, so it matches the
  // beads as they are at that moment.
  burst.Add<Particles>(ParticleStyle{.art = Art::Load("spiralhalo/bead"),
                                     .color = materials.beads->color,
                                     .burst = 11,
                                     .duration = 0,
                                     .shape = ParticleStyle::Shape::FlatCircle,
                                     .radius = 1,
                                     .lifetime = {0.5f, kBurstSeconds},
                                     .speed = {2.5f, 6},
                                     .size = {0.28f, 0.46f},
                                     .gravity = {0, -5, 0},
                                     .sizeOverLife = {{0.5f, 1}, {1, 0.3f}}});
  // All the particles start at once and the longest of them lasts 0.9 seconds, so the object goes
  // when the last has faded. A longer lifetime has to go through the same constant, or particles
  // would be cut off.
  burst.DestroyAfter(kBurstSeconds);
}

}  // namespace SpiralHalo::layout
