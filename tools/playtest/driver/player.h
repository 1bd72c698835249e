#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/ui/inspect.h"
#include "tools/playtest/driver/album.h"
#include "tools/playtest/driver/driver.h"
#include "tools/playtest/driver/failure.h"

namespace playtest {

// Someone at the screen. Every call runs the frames that it needs and then returns, so a bot is a straight-line
// function; what cannot be done throws a Failure. Positions are screen pixels (see Camera::WorldToScreen), and times
// are unscaled seconds of the app's clock.
class Player {
 public:
  using Condition = std::function<bool()>;
  using Vec2 = engine::Vec2;

  static constexpr int kMostPressesPerSecond = 8;
  static constexpr float kPatience = 10;

  bool closesInterstitials = true;    // by itself, whenever one comes up
  bool limitsPresses = true;          // a press too many waits for its turn
  std::optional<float> frameSeconds;  // in place of the app's own frame rate
  std::optional<double> giveUpAt;     // a reading of Seconds() at which whatever is being done fails
  std::function<void()> afterFrame;   // for watching; it must not act
  Album album;

  // Starts the app, and returns once the menu takes taps.
  explicit Player(Options options = {});

  // For tests and tools. A bot has no business with it.
  Driver& App() { return driver_; }

  // Time.

  void Step(int frames = 1);
  void Wait(float seconds);
  // Fails with "waited 10 s for <what>".
  void WaitUntil(std::string_view what, const Condition& condition, float timeout = kPatience);
  // Whether the condition came true.
  bool WaitAtMost(float seconds, const Condition& condition);
  double Seconds() const { return driver_.Seconds(); }

  // Until an active object has such a component.
  template <class T>
  engine::Handle<T> WaitFor(float timeout = kPatience) {
    const auto isThere = [] { return static_cast<bool>(engine::Find<T>()); };
    WaitUntil(NameOf(typeid(T)), isThere, timeout);
    return engine::Find<T>();
  }

  // Fingers and keys. Each takes effect in the one frame that it runs.

  void Down(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Up(int finger = 0);
  void Cancel(int finger = 0);
  void Press(engine::Key key);
  void Type(std::string_view text);
  bool IsDown(int finger = 0) const;
  // Whether a press would come in the very next frame, within the limit.
  bool CanPress() const;

  // Down and up: two frames.
  void Tap(Vec2 point);
  // Moves a finger that is down, evenly.
  void Glide(Vec2 to, float seconds, int finger = 0);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);

  // Texts and controls. A control is named by its object, with as many of its parents as it takes: "Shop/Close".

  // Whether a visible text contains that.
  bool Sees(std::string_view text) const;
  bool CanTap(std::string_view control) const;
  // The object itself or a control under it.
  bool CanTap(const engine::Object& control) const;
  void WaitForText(std::string_view text, float timeout = kPatience);
  void WaitForControl(std::string_view control, float timeout = kPatience);
  // These wait until the control can be reached and has come to rest. If an interstitial that the player closes took
  // the press, the control is pressed again.
  void TapControl(std::string_view control, float timeout = kPatience);
  void TapControl(engine::Handle<engine::Object> control, float timeout = kPatience);
  // Drags the list that holds the object until the object is in view.
  void ScrollTo(engine::Handle<engine::Object> item);

  // The hub.

  bool IsAtMenu() const;
  // Scrolls to the game's card, taps it, and waits until the loading screen has gone.
  void Open(std::string_view game);
  // Presses the header's back button until the menu shows.
  void Leave();
  // Quits the app, starts it again on the same data, and waits for the menu.
  void Restart();

  // These wait for the ad to come up, and return once it has gone.
  void WatchVideo();
  void AbandonVideo();
  void CloseInterstitial();
  // Waits for the hub's revive offer, takes it and watches the video.
  void Revive();

  // Pictures and verdicts. A run is the same whether or not its pictures are kept.

  // The screen as it is now. Only the first picture of each name is kept.
  void Shot(std::string_view name) { album.Add(driver_, name); }
  // Gives a new screen time to settle, and takes its picture.
  void LookAt(std::string_view name);
  // Between these two the game proper is being played: the benchmark times it, and three pictures are taken of it.
  void BeginAction() { inAction_ = true; }
  void EndAction() { inAction_ = false; }
  bool IsInAction() const { return inAction_ && !driver_.AdShowing(); }

  // Fails with "expected <what>".
  void Expect(bool holds, std::string_view what) const;
  [[noreturn]] void Fail(std::string_view why) const;

 private:
  using Finder = std::function<std::optional<engine::SeenControl>()>;

  static std::string NameOf(const std::type_info& type);

  void RunFrame();
  void WaitForTurn();
  void WaitForMenu();
  void TapFound(std::string_view name, const Finder& find, float timeout);
  void WaitForAd(platform::AdScreen::Format format, std::string_view what);
  void CloseAd();

  Driver driver_;
  std::map<int, Vec2> fingers_;
  std::deque<double> presses_;  // the times of the latest
  bool inAction_ = false;
  bool closingAd_ = false;
  int interstitialsSeen_ = 0;  // that have come up
};

}  // namespace playtest
