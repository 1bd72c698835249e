/*
 * Runs the hub for tests on desktop services and a data folder of its own, so stored data passes
 * between launches of one test but not between tests. Launch builds services and engine and waits
 * for the menu; from there frames pass only when a helper calls Step. Taps go through the same
 * input feed and reachable controls that a player would meet, and errors logged on the way are
 * collected and must be gone by the end.
 */
#include "tests/hub/core/running_hub.h"

#include <stdlib.h>

#include <algorithm>

#include "engine/input/feed.h"
#include "engine/ui/inspect.h"
#include "hub/core/hub.h"
#include "hub/core/loader/scene_loader.h"
#include "platform/desktop/desktop.h"

namespace hub {
namespace {

constexpr int kMostLoadingFrames = 30;

std::filesystem::path NewFolder() {
  // mkdtemp replaces the six X characters in this buffer with a unique ending, so the string must
  // be writable.
  std::string path = testing::TempDir() + "hub-XXXXXX";
  return mkdtemp(path.data());
}

}  // namespace

RunningHub::RunningHub()
    : dataFolder_(NewFolder()), listener_([this](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) errors.emplace_back(line);
      }) {
  engine::log::SetThreshold(engine::log::Level::Warning);
}

RunningHub::~RunningHub() {
  // The engine uses the services, so it goes first, and the folder is removed once neither can
  // write to it. Errors are checked last to include those logged during shutdown.
  app.reset();
  services.reset();
  std::filesystem::remove_all(dataFolder_);
  EXPECT_THAT(errors, testing::IsEmpty());
}

void RunningHub::Launch(const std::function<void()>& prepare) {
  // Quitting lets the running app store its data in the folder that the next launch reads.
  if (app) app->Quit();
  app.reset();
  services = platform::MakeDesktopServices(
      settings, {.dataFolder = dataFolder_, .adScreen = adScreen, .openLink = [this](const std::string& url) {
                   openedLinks.push_back(url);
                 }});

  const GameEntry game{"WingHoop", {{"WingHoop", [this] { buildGame(); }}}, creditReward};
  app = std::make_unique<engine::Engine>(engine::Setup{.scenes = Install({{game}, services.get()}),
                                                       .takeAnswers = [this] { services->answers.Deliver(); },
                                                       .dataFolder = dataFolder_});
  // The preferences belong to the new engine by now, but no scene has read them yet.
  if (prepare) prepare();
  app->LoadFirstScene();
  FinishLoading();
}

void RunningHub::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) app->RunFrame();
}

void RunningHub::FinishLoading() {
  // A load asked for by a tap may not have begun, so one frame passes before the state is checked.
  Step();
  for (int frame = 0; frame < kMostLoadingFrames && SceneLoader::Instance->IsLoading(); ++frame) Step();
  ASSERT_FALSE(SceneLoader::Instance->IsLoading());
}

void RunningHub::OpenGame() {
  Tap("WingHoop");
  FinishLoading();
}

bool RunningHub::CanTap(std::string_view control) const {
  return std::ranges::count(engine::ReachableControls(), control, &engine::SeenControl::name) > 0;
}

void RunningHub::Tap(std::string_view control) {
  const auto controls = engine::ReachableControls();
  const auto found = std::ranges::find(controls, control, &engine::SeenControl::name);
  // A failed assertion leaves this helper only; the calling test goes on.
  ASSERT_NE(found, controls.end()) << control << " is out of reach";
  TapAt(found->touchPoint);
}

void RunningHub::TapAt(engine::Vec2 point) {
  // Press and release fall in separate frames so that both are noticed; a tap therefore costs two
  // frames of game time.
  engine::input::FeedDown(0, point);
  Step();
  engine::input::FeedUp(0);
  Step();
}

std::vector<std::string> RunningHub::Texts() const {
  std::vector<std::string> texts;
  for (const engine::SeenText& seen : engine::VisibleTexts()) texts.push_back(seen.text);
  return texts;
}

}  // namespace hub
