#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdlib>
#include <random>

#include "app/ad_screen.h"
#include "app/app.h"
#include "app/data_lock.h"
#include "app/needed_resources.h"
#include "app/window/frame_pacer.h"
#include "app/window/options.h"
#include "app/window/window_events.h"
#include "engine/frame/lifecycle.h"
#include "engine/render/display.h"

namespace app {
namespace {

constexpr int kLooksPerSecondWhileHidden = 10;

std::atomic<bool> stopAsked = false;

void HandleSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { stopAsked = true; });
  // A closed pipe or a file size limit shows as a failed write, which is logged, instead of ending the app.
  for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

void RunFrames(engine::Display& display, engine::Engine& engine) {
  WindowEvents events(display, engine);
  FramePacer pacer;
  while (!engine.HasQuit() && !stopAsked) {
    const int rate = events.IsWindowHidden() ? kLooksPerSecondWhileHidden : engine::lifecycle::FrameRate();
    const float seconds = pacer.WaitForFrame(rate);
    events.TakeAll();
    if (events.IsWindowHidden()) continue;

    display.FollowWindow();
    engine.RunFrame(seconds, engine::Drawing::Draw);
    display.Present();
  }
  engine.Quit();
}

void Run(const Options& options) {
  HandleSignals();
  auto settings = options.settingsFile.empty() ? platform::Settings{} : platform::LoadSettings(options.settingsFile);
  const DataLock lock(options.dataFolder);
  engine::Display display({
      .title = "Ludomax",
      .size = options.size.value_or(kDefaultWindowSize),
      .shrinkToFitDesktop = !options.size,
  });
  App app({
      .settings = std::move(settings),
      .desktop = {.dataFolder = options.dataFolder, .adScreen = NewAdScreen()},
      .seed = std::random_device()(),
      .followsTimeZone = true,
      .playsSound = true,
      .displayRefreshRate = display.RefreshRate(),
  });
  RunFrames(display, app.Engine());
}

// A failure that ends the app is told on standard error and, where there is a desktop, in a box, since someone who
// started it from a desktop sees no terminal.
int Refuse(std::string text) {
  fmt::print(stderr, "ludomax: {}\n", text);
  if (text.empty()) return EXIT_FAILURE;
  text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (!text.ends_with('.')) text += '.';
  engine::ShowErrorBox("Ludomax", text);
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace app

int main(int count, char** arguments) {
  const app::Options options = app::ReadOptions(count, arguments);
  if (options.exitCode) return *options.exitCode;
  try {
    app::CheckResources();
    app::Run(options);
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    return app::Refuse(failure.what());
  }
}
