/*
 * Runs the app frame by frame: the clock advances, queued focus and pause changes are reported,
 * then physics steps, callbacks, routines and drawing follow in a fixed order. The engine's State
 * owns the world, the scheduler, the director and the systems, and the free functions of time and
 * lifecycle reach it through one global pointer. What would disturb a running frame, such as a
 * focus change or a request to quit, is stored and acted on at a set point of the frame.
 */
#include "engine/frame/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/frame/lifecycle.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/director.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::int64_t kFixedStartMillis = 1'767'268'800'000;  // noon, 1 January 2026

struct Clock {
  std::int64_t frame = 0;
  double now = 0;
  double realNow = 0;
  double unstepped = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  bool inStep = false;
};

Engine* current = nullptr;
Engine::State* running = nullptr;

Engine::State& Running() {
  if (!running) throw std::logic_error("no engine is running");
  return *running;
}

}  // namespace

struct Engine::State {
  explicit State(Setup given)
      : setup(std::move(given)), director(setup.scenes, [this] { Tell(&System::OnSceneChange); }) {}

  // Calls one hook on the systems in order of rank. The loop runs over a copy because Install
  // inserts into `ranked`; a system installed meanwhile misses this hook and gets the next one.
  template <class... Args>
  void Tell(void (System::*hook)(Args...), Args... args) {
    // A hook may bring another system into being.
    const std::vector<System*> present = ranked;
    for (System* system : present) Guarded(system, [&] { (system->*hook)(args...); });
  }

  // The cap keeps a long stall from causing a flood of physics steps. For example, 0.25 seconds at
  // scale 0.5 count as 0.1 real and 0.05 scaled seconds. During a suspension only the real clock
  // moves on.
  void AdvanceClock(float seconds) {
    ++clock.frame;
    clock.realDelta = std::clamp(seconds, 0.f, time::kLongestFrame);
    clock.delta = world.IsSuspended() ? 0 : clock.realDelta * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    clock.unstepped += clock.delta;
  }

  // Reports changes only. As `reportedFocus` starts out false and `hasFocus` true, the first frame
  // normally reports a gain.
  void ReportFocus(bool focused) {
    if (std::exchange(reportedFocus, focused) == focused) return;
    world.ReportFocus(focused);
    Tell(&System::OnFocus, focused);
  }

  // The list is taken out before it runs, so a change queued by one of these calls waits for the
  // next frame. The focus is then checked again, because a suspension may have begun or ended
  // since the last frame without any queued change.
  void ReportLifeChanges() {
    for (const auto& change : std::exchange(lifeChanges, {})) change();
    ReportFocus(hasFocus && !world.IsSuspended());
  }

  // Works off the scaled time in steps of fixed length and carries the rest over. With 0.05
  // seconds waiting, two steps run, 0.01 is left and the step lag becomes 0.5. A step that
  // suspends the world ends the loop early; the remainder may then exceed a step, hence the clamp.
  void RunSteps() {
    clock.inStep = true;
    while (clock.unstepped >= time::kStep && !world.IsSuspended()) {
      clock.unstepped -= time::kStep;
      world.BeginStep();
      Tell(&System::Step);
      scheduler.ResumeAfterStep();
      world.EndStep();
    }
    clock.inStep = false;
    world.SetStepLag(Clamp01(1 - static_cast<float>(clock.unstepped / time::kStep)));
  }

  // Must stay ahead of `director`, which is constructed from its scenes: members are initialized
  // in the order of declaration.
  Setup setup;
  Clock clock;
  World world;
  Scheduler scheduler;
  Director director;
  std::vector<std::unique_ptr<System>> systems;  // in order of creation
  std::vector<System*> ranked;

  std::vector<std::function<void()>> lifeChanges;
  int frameRate = lifecycle::kHighestFrameRate;
  bool hasFocus = true;
  bool reportedFocus = false;
  bool paused = false;
  bool quitAsked = false;
  bool hasQuit = false;
};

Engine::Engine(Setup setup) {
  if (current) throw std::logic_error("an engine is running already");
  state_ = std::make_unique<State>(std::move(setup));
  current = this;
  running = state_.get();
  Random() = Dice(state_->setup.seed);
}

// Objects go first, while the systems and the global pointers still exist for their teardown code
// to use. Systems follow, newest first, each taken off the list before it is destroyed.
Engine::~Engine() {
  state_->world.TearDownEverything();
  state_->scheduler.Sweep();
  state_->world.Bury();
  while (!state_->systems.empty()) {
    const auto last = std::move(state_->systems.back());
    state_->systems.pop_back();
  }
  current = nullptr;
  running = nullptr;
}

Engine& Engine::Current() {
  Running();
  return *current;
}

const Setup& Engine::GetSetup() const { return state_->setup; }

// Ends a frame for the director alone, so that the requested scene is there before the first
// RunFrame.
void Engine::LoadFirstScene() {
  scenes::Load(0);
  state_->director.EndFrame();
}

void Engine::RunFrame(float seconds, Drawing drawing) {
  State& state = *state_;
  if (state.hasQuit) return;
  state.AdvanceClock(seconds);

  state.ReportLifeChanges();
  state.Tell(&System::BeginFrame);
  if (state.setup.takeAnswers) Guarded(nullptr, state.setup.takeAnswers);

  // Newcomers start before the first step or frame callback of this frame can reach them.
  state.world.StartNewcomers();
  state.RunSteps();
  state.Tell(&System::DeliverPointers);
  state.world.RunFrameCallbacks();
  state.scheduler.ResumeForFrame();
  state.scheduler.MakeDueCalls();
  state.Tell(&System::Animate);
  state.world.RunLateCallbacks();

  state.Tell(&System::Settle);
  if (drawing == Drawing::Draw) Draw();

  state.scheduler.ResumeAtFrameEnd();
  state.Tell(&System::EndFrame);
  // Clearing up waits until drawing and the end-of-frame hooks are over; the director comes after
  // the burial, and a quit asked for during the frame comes last of all.
  state.world.Bury();
  state.director.EndFrame();
  state.scheduler.Sweep();
  if (state.quitAsked) Quit();
}

void Engine::Draw() { state_->Tell(&System::Draw); }

void Engine::SetFocus(bool focused) {
  // `hasFocus` remembers the window's state even during a suspension, so that Resume can bring the
  // focus back without another call.
  state_->lifeChanges.emplace_back([&state = *state_, focused] {
    state.hasFocus = focused;
    state.ReportFocus(focused && !state.world.IsSuspended());
  });
}

void Engine::SetPaused(bool paused) {
  state_->lifeChanges.emplace_back([&state = *state_, paused] {
    if (std::exchange(state.paused, paused) == paused) return;
    state.world.ReportPause(paused);
    state.Tell(&System::OnPause, paused);
  });
}

void Engine::Quit() {
  // Set before anything is reported, so a Quit called from one of the hooks below returns at once.
  if (std::exchange(state_->hasQuit, true)) return;
  // Told even if the focus is lost already: a window can be played in and closed without ever having it.
  state_->reportedFocus = true;
  state_->ReportFocus(false);
  state_->world.ReportQuit();
  state_->Tell(&System::OnQuit);
}

bool Engine::HasQuit() const { return state_->hasQuit; }

void detail::Install(std::unique_ptr<System> system) {
  auto& ranked = Running().ranked;
  // The upper bound places a system behind those of equal rank, so these run in order of creation.
  // `ranked` only borrows the pointer; `systems` owns it.
  ranked.insert(std::ranges::upper_bound(ranked, system->Order(), {}, &System::Order), system.get());
  Running().systems.push_back(std::move(system));
}

float time::Delta() { return Running().clock.inStep ? kStep : Running().clock.delta; }
float time::RealDelta() { return Running().clock.realDelta; }
double time::Now() { return Running().clock.now; }
double time::RealNow() { return Running().clock.realNow; }
std::int64_t time::FrameCount() { return Running().clock.frame; }
float time::Scale() { return Running().clock.scale; }
// Negative values and NaN both end up as 0.
void time::SetScale(float scale) { Running().clock.scale = scale > 0 ? scale : 0; }

WallTime time::Wall() {
  if (const auto& wallClock = Running().setup.wallClock) return wallClock();
  return {kFixedStartMillis + static_cast<std::int64_t>(RealNow() * 1000)};
}

void lifecycle::Quit() { Running().quitAsked = true; }

void lifecycle::SetFrameRate(int framesPerSecond) {
  Running().frameRate = framesPerSecond < 1 ? kHighestFrameRate : std::min(framesPerSecond, kHighestFrameRate);
}

int lifecycle::FrameRate() { return Running().frameRate; }
int lifecycle::DisplayRefreshRate() { return Running().setup.displayRefreshRate; }
void lifecycle::SuspendFor(Object& cover) { Running().world.GiveStageTo(cover); }
void lifecycle::Resume() { Running().world.GiveStageTo(nullptr); }
bool lifecycle::IsSuspended() { return Running().world.IsSuspended(); }

}  // namespace engine
