/*
 * Puts together the player's object and the movement that is purely for show. The visible body
 * hangs below nested objects, Lift, Pose and Body, so that separate movements add up instead of
 * overwriting one another: Flourishes sets the height of Lift, the clips animate Pose, and Body
 * carries the rotation that Flourishes reads. Collider, physics body, controller, particles and
 * shadow belong to the outer object or its direct children, so a hop of the pose leaves them where
 * they are.
 */
#include "games/grandtumble/layout/player.h"

#include "engine/physics3d/physics3d.h"
#include "engine/render/shadow.h"
#include "games/grandtumble/layout/cast.h"
#include "games/grandtumble/layout/effects.h"
#include "games/grandtumble/layout/tuning.h"
#include "games/grandtumble/managers/score_manager.h"
#include "games/grandtumble/names.h"
#include "hub/look/palette.h"

namespace GrandTumble::layout {

using namespace engine;

namespace {

constexpr shape3d::Box kReach{.size = Vec3(0.7f)};
constexpr Vec3 kFacingTheCamera{0, 180, 0};
// Comes on top of the height that Lift has at that moment, since the clip moves Pose inside it.
constexpr float kJumpHeight = 0.55f;
constexpr int kDustPerStep = 3;

// What the rules leave unsaid: the body pivots on its edge, raises dust, glitters while invincible, and sees stars.
class Flourishes : public Component {
 public:
  // AddFlourishes fills in these handles straight after adding the component. They must be set
  // before the first late frame, which uses them.
  Handle<Object> lift;
  Handle<Particles> dust, aura;
  Handle<Shadow> shadow;

 private:
  void OnWake() override {
    player_ = Get<PlayerController>();
    // Dust is tied to the score rather than to the movement: each update of the score raises three
    // specks.
    Subscribe(ScoreManager_GrandTumble::ScoreUpdated, [this] { dust->Emit(kDustPerStep); });
    Subscribe(PlayerController::PlayerDied, &Flourishes::SeeStars);
  }

  void OnLateFrame() override {
    // The world's up direction along the body's own axes, without signs. The three parts added
    // together, times half the size, give the height of a turned cube's centre above its lowest
    // corner.
    const Vec3 up = glm::abs(glm::inverse(player_->theChild->Rotation()) * kUp);
    // Level, the sum is 1 and the centre is half a body up. Tipped by 45 degrees, it is 0.707 +
    // 0.707 = 1.414, so the centre must rise by about 41 percent to keep the lower edge on the
    // ground.
    const float centerHeight = (up.x + up.y + up.z) * kBodySize / 2;
    // The object already stands at kStandHeight, so Lift takes just the difference.
    lift->SetLocalPosition(kUp * (centerHeight - PlayerController::kStandHeight));
    // The shadow is drawn at height 0, so it goes off once the object sinks below its standing
    // height.
    shadow->SetEnabled(Owner().Position().y >= PlayerController::kStandHeight);
    // Goes on just when the mode has changed, so that the aura is started or stopped once and not
    // in each frame. Anything that must run every frame belongs above this line.
    if (glittering_ == player_->isInInvincibleMode) return;
    glittering_ = !glittering_;
    glittering_ ? aura->Play() : aura->Stop();
  }

  void SeeStars() {
    ParticleStyle style = SparkleRing(hub::look::kCoral, 16, 5);
    style.shape = ParticleStyle::Shape::Sphere;
    PlayParticles(style, Owner().Position());
  }

  Handle<PlayerController> player_;
  // The mode as last seen. It starts as false, in step with an aura that does not play by itself.
  bool glittering_ = false;
};

Clip Jump(const std::string& name, Object& pose) {
  constexpr float kEnd = tuning::kJumpSeconds;
  constexpr Vec3 kCrouched{1.1f, 0.86f, 1.1f};
  // Slows on the way up and speeds up on the way down, as a thrown body does. At 0.26 seconds the
  // top comes at 0.13, and the keys move along if tuning changes the length.
  return Clip(name)
      .Position(pose, {{0, Vec3(0)}, {kEnd / 2, kUp * kJumpHeight, Ease::OutQuad}, {kEnd, Vec3(0), Ease::InQuad}})
      .Stretch(pose, {{0, kCrouched}, {kEnd / 3, {0.93f, 1.12f, 0.93f}}, {kEnd, Vec3(1)}});
}

// Stung into the air, to land spinning.
Clip Die(const std::string& name, Object& pose) {
  return Clip(name)
      .Position(pose, {{0, Vec3(0)}, {0.2f, kUp * 1.3f, Ease::OutQuad}, {0.7f, kUp * 0.15f, Ease::OutBounce}})
      .Euler(pose, {{0, Vec3(0)}, {0.7f, {18, 380, 14}, Ease::OutCubic}})
      .Stretch(pose, {{0, {0.8f, 1.3f, 0.8f}}, {0.7f, {1.1f, 0.75f, 1.1f}}});
}

void Animate(PlayerController& player, Object& pose) {
  Animator& animator = player.Owner().Add<Animator>();
  animator.defaultState = "idle";
  // Single keys bring position, rotation and scale back to rest, whatever the clip before has left
  // on the pose.
  animator.Add(Clip("idle").Position(pose, {{0, Vec3(0)}}).Euler(pose, {{0, Vec3(0)}}).Scale(pose, {{0, 1}}));
  animator.Add(Jump(player.jump, pose).Then("idle"));
  // Unlike the jump, this clip names no state to follow it.
  animator.Add(Die(player.die, pose));
  // Trigger and clip share a name, and both come from the controller's own fields, so the two
  // cannot drift apart.
  animator.OnTrigger(player.die, player.die);
  animator.OnTrigger(player.jump, player.jump);
}

void AddFlourishes(Object& player, Object& lift) {
  Flourishes& flourishes = player.Add<Flourishes>();
  flourishes.lift = lift;
  flourishes.dust = player.NewChild("Dust", {0, -0.4f, 0}).Add<Particles>(Dust());
  flourishes.aura = player.NewChild("Aura").Add<Particles>(Aura());
  // Flourishes starts the aura when invincibility begins.
  flourishes.aura->playsOnEnable = false;
  flourishes.shadow = player.Add<Shadow>();
  flourishes.shadow->size = Vec2(0.95f);
  flourishes.shadow->roundness = 0.4f;
  flourishes.shadow->groundHeight = 0;
}

}  // namespace

PlayerController& Player() {
  Object& object = NewObject("Player", kUp * PlayerController::kStandHeight);
  object.tag = tag::kPlayer;
  object.Add<Collider3D>(kReach).isTrigger = true;
  object.Add<Body3D>(BodyKind::Kinematic);

  Object& lift = object.NewChild("Lift");
  Object& pose = lift.NewChild("Pose");
  // Has to come before AddFlourishes, whose component looks the controller up when it wakes.
  PlayerController& player = object.Add<PlayerController>();
  player.theChild = pose.NewChild("Body");
  // The turn is on Body and not on Pose, because the clips write the rotation of Pose and would
  // wipe it out.
  player.theChild->SetEuler(kFacingTheCamera);
  player.playerMesh = player.theChild->NewChild("Mesh").Add<Model>();
  Animate(player, pose);
  AddFlourishes(object, lift);
  return player;
}

}  // namespace GrandTumble::layout
