/*
 * Lets a game's bot play while a stopwatch, called after each frame, draws the frame and times it.
 * Only frames in action become samples, while loading time and draw calls are also gathered
 * outside action. Play ends at the goal, at a failure or when enough samples are in, and the
 * figures are then printed as one JSON line.
 */
#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/render/display.h"
#include "engine/scene/scenes.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/driver/player.h"
#include "tools/playtest/driver/watchdog.h"

namespace playtest {
namespace {

constexpr std::size_t kMostActionFrames = 1800;
// The reference is timed all along, so that it meets the same load on the machine as the frames do.
constexpr std::size_t kFramesPerReference = 10;
// The frame that builds the scene, and the one that starts it.
constexpr int kFramesOfLoading = 2;

// Thrown out of the frame hook to unwind the bot in the middle of its play. It has no base class,
// so a handler for std::exception does not catch it.
struct EnoughFrames {};

double MillisecondsOf(const std::function<void()>& work) {
  const Watchdog watchdog;
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Needs at least one sample and a percent below 100. The place is rounded down: of 1800 sorted
// samples, 50 gives index 900 and 99 gives index 1782.
double Percentile(std::vector<double> samples, std::size_t percent) {
  std::ranges::sort(samples);
  return Rounded(samples[samples.size() * percent / 100]);
}

Json Spread(const std::vector<double>& samples) {
  return {{"p50", Percentile(samples, 50)}, {"p99", Percentile(samples, 99)}};
}

class Stopwatch {
 public:
  explicit Stopwatch(Player& player) : player_(player), display_(player.App().Display()) {}

  // Throws EnoughFrames.
  void AfterFrame() {
    const double updateMs = player_.App().LastFrameMs();
    const double frameMs = updateMs + MillisecondsOf([this] { Draw(); });
    // The counter stands still in scene 0, so the load time is the sum of the first two frames
    // outside it.
    if (engine::scenes::ActiveIndex() != 0 && loadingFrames_++ < kFramesOfLoading) loadMs_ += frameMs;
    drawCalls_ = std::max(drawCalls_, engine::scenes::ActiveIndex() != 0 ? display_.DrawCalls() : 0);
    if (!player_.IsInAction()) return;

    // Runs before the frame is added, so the first sample already brings a reference and Figures
    // never finds that list empty. 1800 frames bring 180 references.
    if (frameMs_.size() % kFramesPerReference == 0) referenceMs_.push_back(MillisecondsOf([this] { DrawReference(); }));
    updateMs_.push_back(updateMs);
    frameMs_.push_back(frameMs);
    if (frameMs_.size() == kMostActionFrames) throw EnoughFrames();
  }

  Json Figures(std::string_view game) const {
    // Percentile would read past the end of an empty list.
    if (frameMs_.empty()) throw Failure("the bot marked no action to time");
    return {
        {"game", game},
        {"updateMs", Spread(updateMs_)},
        {"frameMs", Spread(frameMs_)},
        {"referenceMs", Percentile(referenceMs_, 50)},
        {"drawCalls", drawCalls_},
        {"loadMs", Rounded(loadMs_)},
        {"peakRssMb", MemoryMb("VmHWM")},
        {"frames", frameMs_.size()},
    };
  }

 private:
  void Draw() {
    player_.App().Engine().Draw();
    display_.Finish();
  }

  void DrawReference() {
    display_.DrawReferenceFrame();
    display_.Finish();
  }

  Player& player_;
  engine::Display& display_;
  std::vector<double> updateMs_;
  std::vector<double> frameMs_;
  std::vector<double> referenceMs_;
  int drawCalls_ = 0;
  int loadingFrames_ = 0;
  double loadMs_ = 0;
};

}  // namespace

bool RunBench(const Options& options, std::string_view game) {
  Player player(options);
  Stopwatch stopwatch(player);
  player.afterFrame = [&stopwatch] { stopwatch.AfterFrame(); };
  try {
    PlayToGoal(player, BotOf(game));
  } catch (const EnoughFrames&) {
    // The rest of the play is not needed.
  } catch (const Failure& failure) {
    // Whether the goal is reached is for the bot command to judge.
    engine::log::Warning("The bot stopped early: {}", failure.what());
  }
  // A bot that stopped early still gets its figures, if at least one frame in action was timed.
  Print(stopwatch.Figures(game));
  return EndsWithCleanLog(player.App());
}

}  // namespace playtest
