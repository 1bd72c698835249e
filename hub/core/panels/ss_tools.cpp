/*
 * Shows a short message by spawning an object, letting BuildMessage fill it and adding an Expiry
 * that later destroys it. Each call makes its own object, so messages do not share a timer.
 */
#include "hub/core/panels/ss_tools.h"

#include "engine/scene/component.h"
#include "engine/scene/spawn.h"
#include "hub/core/layout/notices.h"

namespace hub {
namespace {

float SecondsOf(SSTools::Time time) {
  switch (time) {
    case SSTools::Time::threeSecond: return 3;
    case SSTools::Time::twoSecond: return 2;
    case SSTools::Time::oneSecond: return 1;
  }
  // Reached only by a value outside the enum; such a message goes on its first frame.
  return 0;
}

// Counts real seconds, since messages also show over the paused game behind the leaderboard.
class Expiry : public engine::Component {
 public:
  explicit Expiry(float seconds) : secondsLeft_(seconds) {}

 private:
  void OnFrame() override {
    secondsLeft_ -= engine::time::RealDelta();
    // Takes the whole message along, since its canvas and panel hang below the owner.
    if (secondsLeft_ <= 0) Owner().Destroy();
  }

  float secondsLeft_;
};

}  // namespace

void SSTools::ShowMessage(std::string msgKey, Position position, Time time) {
  // The callback captures by reference and moves the text out, so it has to run once, before
  // ShowMessage returns.
  engine::Spawn([&](engine::Object& message) {
    BuildMessage(message, std::move(msgKey), position);
    message.Add<Expiry>(SecondsOf(time));
  });
}

}  // namespace hub
