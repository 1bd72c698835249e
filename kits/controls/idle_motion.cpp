/*
 * Drives endless motions with one component that feeds an eased swing between 0 and 1 to a
 * callback, which sets a scale or an offset.
 */
#include "kits/controls/idle_motion.h"

#include "engine/core/ease.h"
#include "engine/ui/box.h"

namespace kits {

using namespace engine;

namespace {

// Runs smoothly from 0 to 1 and back, for ever.
class Oscillator : public Component {
 public:
  Oscillator(float period, std::function<void(float)> apply) : period_(period), apply_(std::move(apply)) {}

 private:
  void OnFrame() override {
    phase_ = Wrap(phase_ + time::RealDelta() / period_, 1);
    // One period covers the way there and back: phase 0.25 gives 0.5, phase 0.5 gives 1, and 0.75
    // gives 0.5 again.
    apply_(Eased(Ease::InOutSine, PingPong(2 * phase_, 1)));
  }

  float period_;
  std::function<void(float)> apply_;
  float phase_ = 0;
};

}  // namespace

void Breathe(Object& object, float amount, float period) {
  object.Add<Oscillator>(period, [&object, amount](float swing) { object.SetLocalScale(1 + amount * swing); });
}

void Sway(Object& box, Vec2 reach, float period) {
  const Handle<Box> place = box.Get<Box>();
  // The resting offset is read once, here, so place the box before calling this. An offset set
  // later is overwritten in the next frame.
  box.Add<Oscillator>(period,
                      [place, reach, rest = place->offset](float swing) { place->offset = rest + reach * swing; });
}

}  // namespace kits
