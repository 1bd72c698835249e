/*
 * Runs the app inside State, which owns the data folder, the clocks, the collected calls and the
 * app itself. The constructor fills the folder and then starts the app, Step moves the clock on
 * and runs one frame, and Restart builds a new app on the same folder while the clocks count on.
 * The app reads the date through Now, so it follows the frames and not real time. Calls move from
 * the app's journal into State and so outlast a restart.
 */
#include "tools/playtest/driver/driver.h"

#include <cstdlib>
#include <fstream>
#include <mutex>

#include "app/ad_screen.h"
#include "app/app.h"
#include "app/data_lock.h"
#include "engine/frame/lifecycle.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences_file.h"
#include "platform/files.h"
#include "tools/playtest/driver/failure.h"
#include "tools/playtest/driver/observed_ad_screen.h"
#include "tools/playtest/driver/watchdog.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// Seed 1 starts at noon on 1 January 2026, and each further seed a day later, so that games that seed themselves from
// the clock play a run of their own on each seed. The days come round again after about 27 years.
constexpr sys_seconds kFirstCalendarStart = sys_days(2026y / January / 1) + 12h;
constexpr std::uint64_t kCalendarDays = 10'000;

// Seed 1 adds no day, seed 3 adds two, and seed 10'001 is back at the first. Seed 0 wraps round to
// the largest number, which the remainder still brings into range.
sys_seconds CalendarStart(std::uint64_t seed) { return kFirstCalendarStart + days((seed - 1) % kCalendarDays); }

// The folder that was asked for, or a temporary one that is removed again.
class DataFolderInUse {
 public:
  explicit DataFolderInUse(const fs::path& given) : temporary_(given.empty()), path_(given) {
    if (!temporary_) return;
    // mkdtemp writes the folder's real name over the X's in place, so path_ is taken from pattern
    // only afterwards.
    std::string pattern = fs::temp_directory_path() / "ludomax-playtest-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw Failure("could not make a temporary data folder");
    path_ = pattern;
  }

  ~DataFolderInUse() {
    std::error_code ignored;
    if (temporary_) fs::remove_all(path_, ignored);
  }

  const fs::path& Path() const { return path_; }

 private:
  bool temporary_;
  fs::path path_;
};

class ErrorLog {
 public:
  std::vector<std::string> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  void Hear(engine::log::Level level, std::string_view line) {
    std::lock_guard lock(mutex_);
    if (level == engine::log::Level::Error) lines_.emplace_back(line);
  }

  std::mutex mutex_;
  std::vector<std::string> lines_;
  // Declared last, so that the mutex and the lines exist before the first line is heard and
  // outlive the listener.
  engine::log::Listener listener_{std::bind_front(&ErrorLog::Hear, this)};
};

void AddPreferences(const fs::path& folder, engine::prefs::Values values) {
  const fs::path file = folder / engine::prefs::kFileName;
  if (const auto text = platform::ReadFile(file)) {
    auto older = engine::prefs::Decode(*text);
    // A file that cannot be decoded is set aside before a new one is written. If that fails, it is
    // left alone and the given values are not stored.
    if (!older && !platform::SetAside(file)) return;
    // merge skips the keys that values already has, so the given values win over the older ones.
    if (older) values.merge(*older);
  }
  platform::WriteFile(file, engine::prefs::Encode(values));
}

}  // namespace

struct Driver::State {
  explicit State(Options given)
      : options(std::move(given)),
        calendarStart(CalendarStart(options.seed)),
        folder(options.dataFolder),
        lock(folder.Path()) {}

  system_clock::time_point Now() const {
    // On seed 1, one step of 1.5 s and a skipped hour give 13:00:01.5 on 1 January 2026.
    return calendarStart + skipped + duration_cast<milliseconds>(duration<double>(seconds));
  }

  void Start() {
    ads = std::make_shared<ObservedAdScreen>(options.adScreen ? options.adScreen : app::NewAdScreen());
    const Watchdog watchdog;
    // The fields are set in order, so deviceIdSeed takes the seed before ++ moves it on: with seed
    // 5 both get 5 now and 6 after a restart.
    app.emplace(app::App::Setup{
        .settings = options.settings,
        .desktop = {.dataFolder = folder.Path(),
                    .adScreen = ads,
                    .now = [this] { return Now(); },
                    .openLink = {},
                    .deviceIdSeed = options.seed},
        .seed = options.seed++,
    });
  }

  void CollectCalls() { std::ranges::move(app->Outside().journal.Take(), std::back_inserter(calls)); }

  // Members are destroyed in reverse order: the app goes first, then the lock is let go, and only
  // then is a temporary folder removed.
  Options options;
  sys_seconds calendarStart;  // Kept through restarts, which move the seed on.
  DataFolderInUse folder;
  app::DataLock lock;
  ErrorLog errors;
  std::vector<std::string> calls;

  std::int64_t frames = 0;
  double seconds = 0;
  duration<double, std::milli> lastFrame{0};
  std::chrono::seconds skipped{0};

  std::optional<engine::Display> display;
  std::shared_ptr<ObservedAdScreen> ads;
  std::optional<app::App> app;
};

Driver::Driver(Options options) : state_(std::make_unique<State>(std::move(options))) {
  // Whole files go in first, so that the stored values are merged into a preferences file given
  // among them. Both must be in place before Start.
  for (const auto& [name, bytes] : state_->options.files) platform::WriteFile(DataFolder() / name, bytes);
  if (!state_->options.stored.empty()) AddPreferences(DataFolder(), state_->options.stored);
  engine::FitScreenTo(state_->options.size);
  state_->Start();
}

Driver::~Driver() { Quit(); }

void Driver::Step(std::optional<float> seconds) {
  if (HasQuit()) throw AppHasQuit();
  const float length = seconds.value_or(1.f / static_cast<float>(engine::lifecycle::FrameRate()));
  ++state_->frames;
  // Counted before the frame runs, so that Now already includes this frame's length while the app
  // is in it.
  state_->seconds += length;

  const Watchdog watchdog;
  const auto start = steady_clock::now();
  Engine().RunFrame(length);
  state_->lastFrame = steady_clock::now() - start;
}

std::int64_t Driver::Frames() const { return state_->frames; }
double Driver::Seconds() const { return state_->seconds; }
double Driver::LastFrameMs() const { return state_->lastFrame.count(); }

engine::Engine& Driver::Engine() { return state_->app->Engine(); }

void Driver::Quit() {
  const Watchdog watchdog;
  Engine().Quit();
}

bool Driver::HasQuit() const { return state_->app->Engine().HasQuit(); }

void Driver::Restart() {
  Quit();
  // The journal belongs to the app, so it is emptied after Quit, to catch calls made while
  // quitting, and before the app is destroyed.
  state_->CollectCalls();
  state_->app.reset();
  state_->Start();
}

void Driver::SkipClock(std::chrono::seconds time) { state_->skipped += time; }
const fs::path& Driver::DataFolder() const { return state_->folder.Path(); }

platform::Services& Driver::Outside() { return state_->app->Outside(); }

const std::vector<std::string>& Driver::Calls() const {
  state_->CollectCalls();
  return state_->calls;
}

std::vector<std::string> Driver::TakeCalls() {
  state_->CollectCalls();
  return std::exchange(state_->calls, {});
}

int Driver::CountCalls(std::string_view containing) const {
  const auto matches = [containing](const std::string& call) { return call.find(containing) != call.npos; };
  return static_cast<int>(std::ranges::count_if(Calls(), matches));
}

std::optional<platform::AdScreen::Format> Driver::AdShowing() const { return state_->ads->Showing(); }
bool Driver::AdTookAHeldPress() const { return state_->ads->TookAHeldPress(); }

std::vector<std::string> Driver::TakeErrors() { return state_->errors.Take(); }

engine::Display& Driver::Display() {
  if (!state_->display)
    state_->display.emplace(engine::Display::Options{.size = state_->options.size, .offscreen = true});
  return *state_->display;
}

void Driver::SavePicture(const fs::path& file) {
  Display();
  const auto png = engine::screen::CapturePng();
  if (!png) throw Failure("could not take a picture");

  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  std::ofstream out(file, std::ios::binary);
  // The flush makes a failed write show up here and not in the stream's destructor, which reports
  // nothing.
  if (!(out << *png << std::flush)) throw Failure("could not write " + file.string());
}

}  // namespace playtest
