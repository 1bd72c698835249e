#include "games/taptower/layout/tower.h"

#include "games/taptower/ball/player_properties.h"
#include "games/taptower/game_manager.h"
#include "games/taptower/layout/light.h"
#include "games/taptower/layout/tower_meshes.h"
#include "games/taptower/layout/tuning.h"
#include "games/taptower/tower/child_stack.h"
#include "games/taptower/tower/spinner.h"

namespace TapTower::layout {

using namespace engine;
using namespace tuning;

namespace {

constexpr Material kCandy{.emission = {0.16f, 0.15f, 0.14f}};
constexpr Material kIcing{.color = {0.72f, 0.72f, 0.72f}};
constexpr Material kLiquorice{.color = Color::Hex(0x221C33)};
// A slice whose middle is this far behind the pole's is round the corner.
constexpr float kFarSide = 0.6f;
// Nearer the corner than this, the slice's own bounds decide, as rounding could tip the balance.
constexpr float kNearCorner = 1e-3f;

// A slice is cheap to draw and touches nothing until the ball is about to reach it.
class Buried : public Component {
 public:
  explicit Buried(const SliceShape& shape) : shape_(shape) {}

  // Its middle is found through the ring's matrix: its own would cost a matrix for each of hundreds of slices a frame.
  void HideIfBehind(const Mat4& ring) const {
    const float depth = (ring * glm::vec4(middle_, 1)).z;
    const bool isClear = std::abs(depth - kFarSide) > kNearCorner;
    model_->SetEnabled(isClear ? depth < kFarSide : model_->WorldBounds().Center().z < kFarSide);
  }

  void Uncover() const {
    Get<Collider3D>()->SetEnabled(true);
    model_->mesh = shape_.mesh;
    model_->SetEnabled(true);
  }

 private:
  void OnWake() override {
    model_ = Get<Model>();
    const Object& slice = Owner();
    middle_ = slice.LocalPosition() + slice.LocalRotation() * (slice.LocalScale() * model_->LocalBounds().Center());
  }

  const SliceShape& shape_;
  Handle<Model> model_;
  Vec3 middle_{0};  // on its ring, while it is buried
};

// Switches rings on as the rig comes near, and later uncovers them: a tower has up to 2,400 slices.
class RingWindow : public Component {
 public:
  explicit RingWindow(Object& rig) : rig_(rig) {}

 private:
  int Priority() const override { return -1; }

  // The slices are looked up once: every frame walks those of a few dozen rings.
  void OnWake() override {
    tower_ = Get<StackGenerator>();
    for (const auto& ring : tower_->Rings()) {
      ring->SetActive(false);
      std::vector<Handle<Buried>>& slices = slices_.emplace_back();
      for (const Object* slice : ring->ChildList()) slices.push_back(slice->Get<Buried>());
    }
    OnStep();
  }

  void OnStart() override { physics3d::SetLayersMeet(kTowerLayer, kTowerLayer, false); }

  void OnStep() override {
    for (; Reaches(shown_, kShownDepth); ++shown_) tower_->Rings()[shown_]->SetActive(true);
    for (; Reaches(solid_, kSolidDepth); ++solid_) {
      for (const auto& slice : slices_[solid_]) slice->Uncover();
    }
  }

  // A ring that is not solid yet lies under others, which hide its far side. Drawing that would still cost.
  void OnLateFrame() override {
    for (std::size_t i = solid_; i < shown_; ++i) {
      const Mat4& ring = tower_->Rings()[i]->Matrix();
      for (const auto& slice : slices_[i]) slice->HideIfBehind(ring);
    }
  }

  // Whether the next ring is within that depth.
  bool Reaches(std::size_t next, float depth) const {
    const auto& rings = tower_->Rings();
    return next < rings.size() && !(rings[next]->Position().y < rig_->Position().y - depth);
  }

  Handle<Object> rig_;
  Handle<StackGenerator> tower_;
  std::vector<std::vector<Handle<Buried>>> slices_;  // by ring
  std::size_t shown_ = 0;
  std::size_t solid_ = 0;
};

// Holds the tower still once the run is lost, so that the slice to blame stays under the ball.
class Brake : public Component {
  void OnStart() override {
    Subscribe(GameManager::OnCurrentState,
              [this](GameState state) { Get<Spinner>()->SetEnabled(state != GameState::GameOver); });
  }
};

// Stripes and caps the pole once its length is known. On the pole itself they would be stretched with it.
class PoleTrim : public Component {
  void OnWake() override {
    const StackGenerator& tower = *StackGenerator::Instance;
    const float foot = tower.checkpointCylinder->Position().y;
    const float top = tower.checkpointPipe->Position().y;
    AddPiece(PoleCapMesh(), top);
    for (float height = top; height > foot; height -= kStripePitch) AddPiece(StripeMesh(), height);
  }

  void AddPiece(const Mesh& mesh, float height) {
    Spawn([&](Object& piece) { piece.Add<Model>(mesh, kPainted); }, {.parent = Owner(), .position = kUp * height});
  }
};

Template<> Ring(const RingShape& shape, const SharedMaterial& material) {
  return [&shape, material](Object& ring) {
    ring.name = "Ring";
    ring.layer = kTowerLayer;
    for (const SliceShape& piece : shape) {
      Object& slice = ring.NewChild("Slice");
      slice.Add<Model>(piece.buriedMesh, material);
      slice.Add<Buried>(piece);
      slice.Add<Collider3D>(piece.hull).SetEnabled(false);
      slice.Add<ChildStack>();
    }
  };
}

Object& Pole() {
  Object& pole = NewObject("Pole");
  pole.Add<Model>(PoleMesh(), kPainted);
  return pole;
}

Object& Cake(const SharedMaterial& sponge) {
  Object& cake = NewObject("Checkpoint");
  cake.tag = tags::kCheckpoint;
  cake.layer = kTowerLayer;
  cake.Add<Collider3D>(shape3d::Cylinder{kCakeRadius, kRingThickness});

  Object& shape = cake.NewChild("Shape");
  shape.Add<Model>(SpongeMesh(), sponge);
  shape.Add<Model>(IcingMesh(), kIcing);

  Animator& animator = cake.Add<Animator>();
  animator.Add(Clip("Wobble").Scale(shape, {{0, 1}, {0.1f, 1.16f, Ease::OutQuad}, {0.9f, 1, Ease::OutElastic}}));
  animator.OnTrigger(PlayerProperties::Scale, "Wobble");
  return cake;
}

}  // namespace

StackGenerator& Tower(Object& rig) {
  Object& object = NewObject("Tower");
  StackGenerator& tower = object.Add<StackGenerator>();
  tower.colorGood = Share(kCandy);
  tower.colorBad = Share(kLiquorice);
  tower.checkpointMat = Share(kCandy);
  for (const RingShape& shape : RingShapes()) tower.pileStacks.push_back(Ring(shape, tower.colorGood));
  tower.checkpointPipe = Pole();
  tower.checkpointCylinder = Cake(tower.checkpointMat);

  object.Add<Spinner>().rotateSpeed = kTowerSpin;
  object.Add<Brake>();
  object.Add<RingWindow>(rig);

  Object& trim = NewObject("PoleTrim");
  trim.Add<PoleTrim>();
  trim.Add<Spinner>().rotateSpeed = kTowerSpin;
  trim.Add<Brake>();
  return tower;
}

}  // namespace TapTower::layout
