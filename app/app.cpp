/*
 * Puts the box together: the desktop services come first, then the engine, whose setup installs
 * the hub and its games on those services, and last the first scene is loaded.
 */
#include "app/app.h"

#include <ctime>

#include "app/built_games.h"
#include "hub/core/hub.h"

namespace app {
namespace {

using std::chrono::system_clock;

// Seconds east of UTC at that moment, daylight saving included: 12600 for a zone at +3:30. A
// moment that cannot be converted counts as UTC.
int UtcOffsetSeconds(system_clock::time_point moment) {
  const std::time_t seconds = system_clock::to_time_t(moment);
  std::tm local{};
  return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

engine::WallTime ReadClock(const platform::WallClock& clock, bool followsTimeZone) {
  const system_clock::time_point now = clock();
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
  return {millis.count(), followsTimeZone ? UtcOffsetSeconds(now) : 0};
}

engine::Setup EngineSetup(const App::Setup& setup, platform::Services& outside) {
  return {
      .scenes = hub::Install({.games = BuiltGames(), .platform = &outside}),
      .seed = setup.seed,
      .wallClock = std::bind_front(ReadClock, setup.desktop.now, setup.followsTimeZone),
      .takeAnswers = [&outside] { outside.answers.Deliver(); },
      .dataFolder = setup.desktop.dataFolder,
      .displayRefreshRate = setup.displayRefreshRate,
      .playsSound = setup.playsSound,
  };
}

}  // namespace

// The engine's setup holds a reference to the services, so outside_ must stay declared before
// engine_: members are built in that order and destroyed in reverse.
App::App(const Setup& setup)
    : outside_(platform::MakeDesktopServices(setup.settings, setup.desktop)), engine_(EngineSetup(setup, *outside_)) {
  engine_.LoadFirstScene();
}

}  // namespace app
