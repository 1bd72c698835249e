#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/frame/engine.h"
#include "engine/storage/preferences.h"
#include "platform/desktop/ad_screen.h"
#include "platform/settings.h"

namespace engine {
class Display;
}
namespace platform {
struct Services;
}

namespace playtest {

struct Options {
  std::uint64_t seed = 1;
  glm::ivec2 size{540, 960};
  std::filesystem::path dataFolder;  // If empty, a fresh temporary one.

  // Put into the data folder before the first start: preferences, and whole files by name.
  engine::prefs::Values stored;
  std::map<std::string, std::string> files;

  platform::Settings settings;                   // For example `settings.adMob.fill = false`.
  std::shared_ptr<platform::AdScreen> adScreen;  // Takes the place of the house ads.
};

// Runs the real app frame by frame, on clocks of its own and with no window. There is one at a time.
class Driver {
 public:
  // Starts the app, but runs no frame.
  explicit Driver(Options options = {});
  ~Driver();

  // Runs one frame, as long as the app's frame rate makes it unless a length is given. Throws AppHasQuit.
  void Step(std::optional<float> seconds = {});
  // Both count on through restarts.
  std::int64_t Frames() const;
  double Seconds() const;
  // The real time that the latest frame took.
  double LastFrameMs() const;

  // For focus and pause.
  engine::Engine& Engine();
  // As closing the window does. The scene can still be read afterwards.
  void Quit();
  bool HasQuit() const;
  // Quits, and starts again on the same data. Every handle into the old run is empty afterwards.
  void Restart();
  // Moves the calendar clock, which follows the frames. It starts at noon on 1 January 2026 for seed 1, and a day
  // later for each seed after it.
  void SkipClock(std::chrono::seconds time);
  const std::filesystem::path& DataFolder() const;

  platform::Services& Outside();
  // What has been asked of the outside world since the start or TakeCalls, one line a call.
  const std::vector<std::string>& Calls() const;
  std::vector<std::string> TakeCalls();
  int CountCalls(std::string_view containing) const;
  // The kind of full-screen ad that covers the app, if any.
  std::optional<platform::AdScreen::Format> AdShowing() const;
  // Whether a control was held down as the latest ad came up.
  bool AdTookAHeldPress() const;

  // The error-level lines of the log since the last call.
  std::vector<std::string> TakeErrors();

  // Opened on first use, since only pictures and timings need it.
  engine::Display& Display();
  void SavePicture(const std::filesystem::path& file);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace playtest
