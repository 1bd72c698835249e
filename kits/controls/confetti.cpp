/*
 * Builds a box full of slips and lets one component move them all. The builder gives each slip a
 * random velocity, spin and angle once. After that its pose depends on these and the shared age
 * alone, so no movement adds up from frame to frame and setting the age to zero replays the same
 * burst.
 */
#include "kits/controls/confetti.h"

#include "engine/core/random.h"
#include "engine/ui/graphic.h"
#include "hub/look/palette.h"

namespace kits {

using namespace engine;

namespace {

constexpr int kSlips = 42;
constexpr Vec2 kSlipSize{18, 36};
constexpr float kSlipRounding = 6;
constexpr float kSeconds = 3.2f;
constexpr float kFadeSeconds = 0.7f;
constexpr float kSlowest = 500;
constexpr float kFastest = 2100;
constexpr float kDrag = 4;
constexpr float kSinkSpeed = 90;
constexpr float kMostSpin = 320;
constexpr float kFlutterRate = 7;

class ConfettiBurst : public Component {
 public:
  void AddSlip(Image& image, Dice& dice) {
    const Vec2 velocity = FromHeading(dice.Float(0, 180)) * dice.Float(kSlowest, kFastest);
    slips_.push_back({image, velocity, dice.Float(-kMostSpin, kMostSpin), dice.Float(0, 360)});
  }

 private:
  struct Slip {
    Handle<Image> image;
    Vec2 velocity;
    float spin;
    float angle;
  };

  void OnEnabled() override { age_ = 0; }

  void OnLateFrame() override {
    // Tested before the step, so the frame that passes the end still poses the slips once, at
    // opacity 0.
    if (age_ > kSeconds) return;
    age_ += time::RealDelta();
    for (const Slip& slip : slips_) Pose(slip);
  }

  void Pose(const Slip& slip) const {
    // The distance under drag, per unit of speed. It nears 1 / kDrag = 0.25, so even the fastest
    // slip, at 2100, is thrown less than 525 units.
    const float thrown = (1 - std::exp(-kDrag * age_)) / kDrag;
    slip.image->Get<Box>()->offset = slip.velocity * thrown - Vec2(0, kSinkSpeed * age_);
    // Stays at 1 until 2.5 seconds, then falls to 0 over the last 0.7.
    slip.image->opacity = Clamp01((kSeconds - age_) / kFadeSeconds);
    slip.image->Owner().SetLocalEuler({0, 0, slip.angle + slip.spin * age_});
    // The width swings between 0.5 and 1, which looks like a slip turning. Its own angle shifts
    // the wave, so the slips don't flutter in step.
    slip.image->Owner().SetLocalScale({0.75f + 0.25f * std::sin(slip.angle + kFlutterRate * age_), 1, 1});
  }

  std::vector<Slip> slips_;
  float age_ = 0;
};

}  // namespace

Object& Confetti(Object& parent, const Place& origin) {
  Object& confetti = NewBox(parent, "Confetti", origin);
  ConfettiBurst& burst = confetti.Add<ConfettiBurst>();
  Dice dice;
  for (int i = 0; i < kSlips; ++i) {
    const Paint paint{.color = hub::look::kCandy[i % hub::look::kCandy.size()], .cornerRadius = kSlipRounding};
    burst.AddSlip(NewImage(confetti, "Slip", Place::Centered(kSlipSize), paint), dice);
  }
  return confetti;
}

}  // namespace kits
