/*
 * Runs small interface controls on a bare engine with one canvas, frame by frame: a floating text,
 * a panel that eases in and an icon switch. Each test changes a condition, runs some frames and
 * reads the resulting position, opacity, art or colour.
 */
#include "kits/controls/controls.h"

#include <gtest/gtest.h>

#include "engine/frame/engine.h"
#include "engine/scene/find.h"
#include "engine/scene/spawn.h"

namespace kits {
namespace {

using namespace engine;
namespace look = hub::look;

class Controls : public testing::Test {
 protected:
  void Run(int frames) {
    while (frames-- > 0) engine.RunFrame();
  }

  Engine engine;
  Canvas& canvas = NewCanvas("Screen");
};

TEST_F(Controls, AFloatingTextRisesFromItsPointAndRemovesItself) {
  FloatText(canvas.Owner(), {200, 900}, "+3");
  const Handle<Text> text = Find<Text>();
  EXPECT_EQ(text->Get<Box>()->ScreenRect().Center(), Vec2(200, 900));
  Run(20);
  EXPECT_GT(text->Get<Box>()->ScreenRect().Center().y, 920);
  // Sixty frames in all, by which time the text has removed itself from the canvas.
  Run(40);
  EXPECT_EQ(canvas.Owner().ChildCount(), 0);
}

TEST_F(Controls, APanelEasesInWheneverItsCanvasShowsEvenWhileTimeStandsStill) {
  // With the time scale at 0, an easing that used scaled time would never get past its start.
  time::SetScale(0);
  const Handle<Group> panel = look::Panel(canvas.Owner(), "Panel", Place::Centered({400, 400})).Get<Group>();
  for (int showing = 0; showing < 2; ++showing) {
    canvas.SetEnabled(false);
    Run(30);
    canvas.SetEnabled(true);
    Run(1);
    // One frame after showing, the panel must be under half opacity; on the second round this
    // proves that the easing starts over.
    EXPECT_LT(panel->alpha, 0.5f);
    Run(20);
    EXPECT_EQ(panel->alpha, 1);
    EXPECT_EQ(panel->Owner().LocalScale(), Vec3(1));
  }
}

TEST_F(Controls, ASwitchFollowsItsSettingAndPalesWhileLocked) {
  bool on = false;
  const look::Theme theme;
  // The switch reads its state through this lambda, which refers to the local variable, so no
  // frame may run once the test body has ended.
  Button& button = IconSwitch(
      canvas.Owner(), Place::Centered({150, 150}), kMusicSwitch, [&on] { return on; }, theme);
  const look::KeyCap& key = look::KeyOf(button);
  Run(1);
  EXPECT_EQ(key.icon->art, Art::Load(kMusicSwitch.offIcon));

  on = true;
  button.interactable = false;
  Run(1);
  EXPECT_EQ(key.icon->art, Art::Load(kMusicSwitch.onIcon));
  EXPECT_NE(key.top->color, theme.brand.fill);

  button.interactable = true;
  Run(1);
  EXPECT_EQ(key.top->color, theme.brand.fill);
}

}  // namespace
}  // namespace kits
