#include "engine/frame/lifecycle.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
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

}  // namespace
}  // namespace engine
