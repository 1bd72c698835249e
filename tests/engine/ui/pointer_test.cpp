#include <cmath>

#include "engine/frame/lifecycle.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/press_guard.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

TEST_F(Controls, AButtonFiresOnReleaseOverIt) {
  Button& button = NewButton(sheet);
  Down(kMiddle);
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(Heard(), "p");
  Up();
  EXPECT_EQ(Heard(), "rc");

  Down(kMiddle);
  Move(kNowhere);
  Up();
  EXPECT_EQ(Heard(), "pr");
}

TEST_F(Controls, AQuickTapWorksOnAButtonThatShrinksFromUnderIt) {
  Button& button = NewButton(sheet);
  button.pressed.Add(button, [&] { button.Owner().SetLocalScale(0.5f); });
  Tap(kMiddle + 95.f);
  EXPECT_EQ(Heard(), "prc");
}

TEST_F(Controls, AnInterruptedPressEndsWithoutAClick) {
  Button& button = NewButton(sheet);
  Image& cover = NewImage(sheet, "Cover", Place::Fill(), {});
  const std::function<void(bool)> interruptions[] = {
      [&](bool on) { button.Owner().SetActive(!on); },
      [&](bool on) { canvas.SetEnabled(!on); },
      [&](bool on) { button.interactable = !on; },
      [&](bool on) { cover.takesTouches = on; },
      [&](bool on) { on ? input::FeedCancel(0) : void(); },
      [&](bool on) { on ? lifecycle::SuspendFor(cover.Owner()) : lifecycle::Resume(); },
  };
  for (const auto& interrupt : interruptions) {
    Down(kMiddle);
    interrupt(true);
    Run();
    Up();
    interrupt(false);
    Run();
    EXPECT_EQ(Heard(), "pr") << &interrupt - interruptions;
    EXPECT_FALSE(button.IsPressed());
    Tap(kMiddle);
    EXPECT_EQ(Heard(), "prc");
  }
}

TEST_F(Controls, ASecondFingerNeitherClicksNorReleases) {
  Button& button = NewButton(sheet);
  Down(kMiddle);
  Down(kMiddle, 1);
  Up(1);
  EXPECT_TRUE(button.IsPressed());
  Up();
  EXPECT_EQ(Heard(), "prc");
}

TEST_F(Controls, WhatCannotBeTouchedHearsNothing) {
  Object& panel = NewBox(sheet, "Panel", Place::Centered({100, 100}));
  auto& group = panel.Add<Group>();
  panel.Add<Clipper>();
  NewButton(panel);
  Tap(kMiddle + 80.f);

  panel.SetLocalScale(0);
  Tap(kMiddle);
  panel.SetLocalScale(1);

  group.interactable = false;
  Tap(kMiddle);
  EXPECT_TRUE(IsOverControl(kMiddle));
  group.interactable = true;

  panel.Halt();
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "");
}

TEST_F(Controls, OnlyTheCoverTakesTouchesWhileSuspended) {
  NewButton(sheet);
  Object& cover = NewCanvas("Cover", -1).Owner();
  auto& close = NewBox(cover, "Close", Place::Fill()).Add<Button>();
  close.clicked.Add(close, [this] { heard += "closed"; });
  lifecycle::SuspendFor(cover);
  Run();
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "closed");
}

TEST_F(Controls, AControlThatDestroysItselfWasStillUnderTheFinger) {
  Button& button = NewButton(sheet);
  button.pressed.Add(button, [&] { button.Owner().DestroyNow(); });
  Down(kMiddle);
  EXPECT_TRUE(IsOverControl(kMiddle));
  Up();
  EXPECT_FALSE(IsOverControl(kMiddle));
  EXPECT_EQ(Heard(), "p");
}

struct Surface : Component, PressListener {
  void OnPress(const Pointer&) override { heard += 'p'; }
  void OnHold(const Pointer& pointer) override { point = pointer.worldPoint; }
  void OnRelease(const Pointer& pointer) override { heard += pointer.cancelled ? 'x' : 'r'; }
  void OnClick(const Pointer&) override { heard += 'c'; }

  std::string heard;
  Vec3 point{0};
};

TEST_F(Controls, TheNearestColliderGetsWhatNoControlTakes) {
  NewObject("Camera", {0, 0, -10}).Add<Camera>();
  Object& flat = NewObject("Flat");
  flat.Add<Collider2D>(shape2d::Box{.size = {4, 4}});
  Object& solid = NewObject("Solid", {0, 0, -2});
  solid.Add<Collider3D>(shape3d::Box{});
  auto& far = flat.Add<Surface>();
  auto& near = solid.Add<Surface>();

  Down(kMiddle);
  Move(kMiddle + Vec2(48, 0));
  EXPECT_NEAR(glm::distance(near.point, Vec3(0.25f, 0, -2.5f)), 0, 0.05f);
  Move(kNowhere);
  Up();
  Tap(kMiddle + 200.f);
  EXPECT_EQ(far.heard, "prc");

  Down(kMiddle);
  input::SetBlocked(true);
  Up();
  Tap(kMiddle);
  input::SetBlocked(false);
  NewButton(sheet);
  Tap(kMiddle);
  EXPECT_EQ(near.heard, "prpx");
}

TEST_F(Controls, AButtonTakesOnlyATouchThatBeganOnItWhileItWasThere) {
  Button& underneath = NewBox(sheet, "PlayArea", Place::Fill()).Add<Button>();
  underneath.clicked.Add(underneath, [this] { heard += "play"; });
  Canvas& over = NewCanvas("Panel", 1);
  NewButton(over.Owner());
  Object& hidden = NewButton(sheet, Place::Centered({200, 200}, {0, 400})).Owner();
  const Vec2 overHidden = kMiddle + Vec2(0, 400);
  hidden.SetActive(false);

  const std::function<void()> lateArrivals[] = {
      [&] {  // the panel opens under a finger that came down on the play
        over.SetEnabled(false);
        Down(kMiddle);
        over.SetEnabled(true);
        Run();
        Up();
      },
      [&] {  // a finger that came down on nothing slides onto a button
        over.SetEnabled(false);
        hidden.SetActive(true);
        Down(kNowhere);
        Move(overHidden);
        Up();
      },
      [&] {  // a button is switched on under a finger that came down where it was not
        over.SetEnabled(false);
        hidden.SetActive(false);
        Down(overHidden);
        hidden.SetActive(true);
        Run();
        Up();
      },
  };
  for (const auto& arrive : lateArrivals) {
    arrive();
    EXPECT_EQ(Heard(), "") << &arrive - lateArrivals;
  }
  Tap(overHidden);
  over.SetEnabled(true);
  Run();
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "prcprc");
}

// What the games see of each of the next frames: "P" pressed, "H" held, "R" released, "-" nothing.
std::string GamesSee(const std::function<void()>& run, int frames) {
  std::string seen;
  for (int frame = 0; frame < frames; ++frame) {
    run();
    if (frame > 0) seen += ' ';
    if (input::Pressed()) seen += 'P';
    if (input::Held()) seen += 'H';
    if (input::Released()) seen += 'R';
    if (input::Touches().empty()) seen += '-';
  }
  return seen;
}

TEST_F(Controls, ATouchThatComesDownOnACoverOfTheGamesIsTheControlsAlone) {
  NewButton(sheet, Place::Centered({200, 200}, {0, -400}));
  Canvas& cover = NewCanvas("Cover", 1);
  cover.coversGames = true;
  Object& panel = NewBox(cover.Owner(), "Panel", Place::Centered({200, 200}));
  NewButton(NewCanvas(panel, "Inner").Owner(), Place::Fill());
  Button& corner = NewButton(cover.Owner(), Place::Centered({200, 200}, {0, 400}));
  const Vec2 onTheGamesOwn = kMiddle - Vec2(0, 400);
  const Vec2 onTheCorner = kMiddle + Vec2(0, 400);
  const auto run = [this] { Run(); };

  // A game's own controls share their touches with it, and so does what the cover leaves bare.
  input::FeedDown(0, onTheGamesOwn);
  input::FeedUp(0);
  EXPECT_EQ(GamesSee(run, 3), "PH R -");
  EXPECT_EQ(Heard(), "prc");
  input::FeedDown(0, kNowhere);
  input::FeedUp(0);
  EXPECT_EQ(GamesSee(run, 2), "PH R");

  // On the cover, or on a canvas inside it, the controls hear the touch and the games nothing of it to its end, even
  // once the cover has gone from under it.
  for (const Vec2 point : {kMiddle, onTheCorner}) {
    input::FeedDown(0, point);
    EXPECT_EQ(GamesSee(run, 2), "- -");
    cover.SetEnabled(false);
    input::FeedMove(0, kNowhere);
    input::FeedUp(0);
    EXPECT_EQ(GamesSee(run, 3), "- - -");
    cover.SetEnabled(true);
    EXPECT_EQ(Heard(), "pr");
  }

  // A second finger on the play is the games' first.
  input::FeedDown(0, onTheCorner);
  input::FeedDown(1, kNowhere);
  EXPECT_EQ(GamesSee(run, 1), "PH");
  EXPECT_EQ(input::Touches().size(), 1u);
  EXPECT_EQ(input::Position(), kNowhere);
  input::FeedUp(1);
  input::FeedUp(0);
  EXPECT_EQ(GamesSee(run, 2), "R -");
  EXPECT_EQ(Heard(), "prc");

  // What the cover does not take is the games' too.
  corner.Owner().SetActive(false);
  input::FeedDown(0, onTheCorner);
  input::FeedUp(0);
  EXPECT_EQ(GamesSee(run, 2), "PH R");
}

TEST_F(Controls, AGuardedPanelInViewFromTheStartTakesATapAtOnce) {
  Object& panel = NewBox(sheet, "Panel", Place::Fill());
  panel.Add<PressGuard>();
  NewButton(panel);
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "prc");
}

// Appears for as long as it is told to, from the moment it is switched on.
struct SlowEntrance : Component, Appearing {
  float seconds = 0;
  float left = 0;

  bool IsAppearing() const override { return left > 0; }
  void OnEnabled() override { left = seconds; }
  void OnFrame() override { left -= time::RealDelta(); }
};

TEST_F(Controls, AGuardedPanelTakesNoPressUntilItHasBeenInViewAWhile) {
  Canvas& over = NewCanvas("Panel", 1);
  over.SetEnabled(false);
  over.Owner().Add<PressGuard>();
  NewButton(over.Owner());
  Run();
  const auto openFor = [&](float seconds) {
    over.SetEnabled(true);
    Run(static_cast<int>(std::round(seconds * 60)));
  };
  // A tap now presses nothing, and one after that many more frames presses the button.
  const auto opensAfter = [&](int frames, const char* what) {
    Tap(kMiddle);
    EXPECT_EQ(Heard(), "") << what;
    Run(frames);
    Tap(kMiddle);
    EXPECT_EQ(Heard(), "prc") << what;
  };

  openFor(0);
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "") << "a tap in the frame after it opened";
  Run(9);
  Down(kMiddle);
  Run(24);
  Up();
  EXPECT_EQ(Heard(), "") << "a tap begun at 0.2 s and ended at 0.6 s";
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "prc");

  // Hidden and shown again, at time scale 0.
  time::SetScale(0);
  over.SetEnabled(false);
  Run();
  openFor(0.3f);
  opensAfter(6, "at time scale 0");
  time::SetScale(1);

  // A panel that is always shown, and comes into view by letting touches through.
  Group& group = over.Owner().Add<Group>();
  group.takesTouches = false;
  Run();
  group.takesTouches = true;
  Run();
  opensAfter(24, "once it lets touches through");

  // An entrance longer than the guard's time holds it for as long.
  over.SetEnabled(false);
  Run();
  Object& card = NewBox(over.Owner(), "Card", Place::Fill());
  card.SetActive(false);
  card.Add<SlowEntrance>().seconds = 0.7f;
  card.SetActive(true);
  openFor(0.6f);
  opensAfter(6, "with an entrance of 0.7 s");
}

}  // namespace
}  // namespace engine
