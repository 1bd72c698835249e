#include "engine/render/display.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "engine/render/detail/driver_call.h"
#include "engine/render/detail/renderer.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSmallestWindow{135, 240};
// Leaves room for the window's frame.
constexpr float kMostShareOfDesktop = 0.92f;

constexpr int kFreedBytesKept = 16 << 20;
constexpr int kSmallestMappedBlock = 1 << 20;

Display* current = nullptr;

[[noreturn]] void Fail(std::string_view what) { throw DisplayError(fmt::format("{} ({})", what, SDL_GetError())); }

// Left to itself, SDL falls back on drivers that show nothing, and tries Wayland even where that can only complain.
const char* WindowDrivers() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return asked;
  return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11";
}

// SDL's video, for as long as this lives.
class Video {
 public:
  explicit Video(bool offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : WindowDrivers(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  Video(const Video&) = delete;
};

// A software rasteriser takes and frees megabytes in every frame. Handing them back to the system each time doubles
// what a triangle costs.
void KeepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, kFreedBytesKept);
  mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
}

glm::ivec2 ShrunkToFitDesktop(glm::ivec2 size) {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = Vec2(desktop.w, desktop.h) * kMostShareOfDesktop / Vec2(size);
  return glm::round(Vec2(size) * std::min({room.x, room.y, 1.f}));
}

SDL_Window* OpenWindow(const Display::Options& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const bool shrinks = options.shrinkToFitDesktop && !options.offscreen;
  const glm::ivec2 size = shrinks ? ShrunkToFitDesktop(options.size) : options.size;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("A window for OpenGL ES 3 cannot be opened");
  if (!options.offscreen) SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
  return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3 is not available");
  SDL_GL_SetSwapInterval(0);
  return context;
}

constexpr std::array kStops{SIGTERM, SIGINT, SIGHUP};
// SDL's box is as wide as its longest line, whatever the screen.
constexpr std::size_t kBoxLineLetters = 64;

// Broken at spaces into lines of the box's width, where the words allow.
std::string Wrapped(std::string_view text) {
  std::string wrapped;
  std::size_t lineStart = 0;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    if (wrapped.size() > lineStart) {
      const bool fits = wrapped.size() - lineStart + 1 + word.size() <= kBoxLineLetters;
      wrapped += fits ? ' ' : '\n';
      if (!fits) lineStart = wrapped.size();
    }
    wrapped += word;
    text.remove_prefix(space == text.npos ? text.size() : space + 1);
  }
  return wrapped;
}

void ShowHere(const std::string& title, const std::string& text) {
  // Handlers of SDL's own would keep the signals that should end the program from doing so.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  try {
    const Video video(false);
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "x11" || driver == "wayland") {
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text).c_str(), nullptr);
    }
  } catch (const DisplayError&) {
    // Nowhere to show it.
  }
}

// SDL shows a box through helper processes of its own, which would outlive the program. Here they are in a process
// group of their own, which ends whole when the program does or a signal asks it to stop.
[[noreturn]] void ShowInProcessOfItsOwn(const std::string& title, const std::string& text, pid_t parent) {
  ::setpgid(0, 0);
  // Out of the terminal's foreground, a word on standard error would otherwise stop the process.
  std::signal(SIGTTOU, SIG_IGN);
  for (const int signal : kStops) std::signal(signal, [](int) { ::kill(0, SIGKILL); });
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() == parent) ShowHere(title, text);
  ::_exit(EXIT_SUCCESS);
}

}  // namespace

struct Display::State {
  explicit State(const Options& options)
      : offscreen(options.offscreen),
        video(options.offscreen),
        window(OpenWindow(options), SDL_DestroyWindow),
        context(OpenContext(window.get()), SDL_GL_DeleteContext) {}

  bool offscreen;
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
  Renderer renderer;

  // A dense display has more pixels than the window has points.
  glm::ivec2 points{1};
  glm::ivec2 pixels{1};
  glm::ivec2 pictureCorner{0};
  std::optional<std::uint64_t> shownPicture;
};

Display::Display(const Options& options) {
  if (current) throw std::logic_error("a display is open already");
  const DriverCall starting;
  KeepFreedMemory();
  state_ = std::make_unique<State>(options);
  state_->renderer.skipsRepeats = !options.offscreen;
  current = this;
  FollowWindow();
}

Display::~Display() {
  Finish();
  current = nullptr;
  FitScreenTo({screen::kWidth, screen::kLeastHeight});
}

Display* Display::Current() { return current; }

void Display::FollowWindow() {
  State& state = *state_;
  SDL_GetWindowSize(state.window.get(), &state.points.x, &state.points.y);
  SDL_GL_GetDrawableSize(state.window.get(), &state.pixels.x, &state.pixels.y);
  state.points = glm::max(state.points, 1);
  state.pixels = glm::max(state.pixels, 1);
  FitScreenTo(state.pixels);

  const Vec2 scales = Vec2(state.pixels) / screen::Size();
  const glm::ivec2 picture = glm::max(glm::round(screen::Size() * std::min(scales.x, scales.y)), 1.f);
  state.pictureCorner = (state.pixels - picture) / 2;
  state.renderer.Resize(picture);
}

Vec2 Display::ToScreen(Vec2 windowPoint) const {
  const Vec2 points = state_->points;
  const Vec2 pixel = Vec2(windowPoint.x, points.y - windowPoint.y) * Vec2(state_->pixels) / points;
  return (pixel - Vec2(state_->pictureCorner)) * screen::Size() / Vec2(state_->renderer.GetDevice().TargetSize());
}

Vec2 Display::WindowSize() const { return state_->points; }

int Display::RefreshRate() const {
  SDL_DisplayMode mode{};
  const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state_->window.get()), &mode) == 0;
  return known ? mode.refresh_rate : 0;
}

void Display::Present() {
  const std::uint64_t picture = state_->renderer.PicturesDrawn();
  if (state_->offscreen || std::exchange(state_->shownPicture, picture) == picture) return;
  state_->renderer.GetDevice().CopyToWindow(state_->pictureCorner);
  SDL_GL_SwapWindow(state_->window.get());
}

void Display::Invalidate() { state_->shownPicture.reset(); }

void Display::Finish() { glFinish(); }
int Display::DrawCalls() const { return state_->renderer.DrawCalls(); }
void Display::DrawReferenceFrame() { state_->renderer.DrawReferenceFrame(); }
Renderer& Display::GetRenderer() { return state_->renderer; }

void ShowErrorBox(const std::string& title, const std::string& text) {
  // Whatever the program does with these signals otherwise, while the box shows they end it, as they would any
  // program: the box's loop would not look at a flag that a handler set.
  std::array<struct sigaction, kStops.size()> earlier{};
  struct sigaction ends {};
  ends.sa_handler = SIG_DFL;
  for (std::size_t i = 0; i < kStops.size(); ++i) ::sigaction(kStops[i], &ends, &earlier[i]);

  const pid_t parent = ::getpid();
  const pid_t box = ::fork();
  if (box == 0) ShowInProcessOfItsOwn(title, text, parent);
  if (box < 0) ShowHere(title, text);
  int status = 0;
  while (box > 0 && ::waitpid(box, &status, 0) < 0 && errno == EINTR) {
  }

  for (std::size_t i = 0; i < kStops.size(); ++i) ::sigaction(kStops[i], &earlier[i], nullptr);
}

}  // namespace engine
