/*
 * Drives a scroll view by finger, wheel and bar, and checks the offset of its content. The offset
 * runs from 0 at the top to 3000 at the bottom, and the normalized position runs the other way,
 * from 1 to 0. A drag leaves the finger down, so a test decides when to lift it and how long to
 * let the view coast.
 */
#include "engine/ui/scroll_view.h"

#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// A view 1000 high on content 4000 high, with a button in the middle of the screen.
class Scrolling : public Controls {
 protected:
  Scrolling() {
    view.content = content;
    // The view's top is at 1460, so the button spans 860 to 1060, around the middle.
    NewButton(content.Owner(), Place::TopBar(200, 400));
    Run();
  }

  void Drag(float step, int frames) {
    Down(kMiddle);
    for (int i = 1; i <= frames; ++i) Move(kMiddle + Vec2(0, step * static_cast<float>(i)));
  }

  ScrollView& view = NewBox(sheet, "View", Place::Centered({800, 1000})).Add<ScrollView>();
  Box& content = *NewBox(view.Owner(), "Content", Place::TopBar(4000)).Get<Box>();
};

TEST_F(Scrolling, ADragFromAButtonScrollsAndCoastsWithoutClicking) {
  Drag(30, 10);
  EXPECT_NEAR(content.offset.y, 300, 1);
  Up();
  EXPECT_EQ(Heard(), "pr");
  Run(300);
  EXPECT_GT(content.offset.y, 800);
  EXPECT_EQ(view.velocity, 0);
}

TEST_F(Scrolling, AFingerThatRestsBeforeLiftingDoesNotFling) {
  Drag(30, 10);
  Run(20);
  Up();
  Run(60);
  EXPECT_NEAR(content.offset.y, 300, 1);
}

TEST_F(Scrolling, TheEndsGiveAndSpringBack) {
  Drag(-40, 10);
  // The finger went 400 past the end, but the content gives way by less than half of that.
  EXPECT_LT(content.offset.y, -80);
  EXPECT_GT(content.offset.y, -200);
  Up();
  Run(90);
  EXPECT_EQ(view.NormalizedPosition(), 1);

  // 0.02 is an offset of 2940, so 450 more of dragging overshoots the end at 3000.
  view.SetNormalizedPosition(0.02f);
  Drag(90, 5);
  Up();
  Run(120);
  EXPECT_EQ(content.offset.y, 3000);
}

TEST_F(Scrolling, InertiaYieldsToWhoeverSetsTheOffset) {
  Drag(30, 10);
  Up();
  content.offset.y = 1500;
  Run(30);
  EXPECT_EQ(view.NormalizedPosition(), 0.5f);
}

TEST_F(Scrolling, TheWheelStopsAtTheEndsAndTheBarFollowsAndLeads) {
  auto& bar = NewBox(sheet, "Bar", Place::Centered({40, 1000}, {450, 0})).Add<ScrollBar>();
  bar.thumb = NewBox(bar.Owner(), "Thumb", Place::Fill()).Get<Box>();
  view.bar = bar;
  input::FeedWheel(kMiddle, -100);
  Run(60);
  EXPECT_NEAR(content.offset.y, 3000, 0.01f);
  EXPECT_FALSE(view.IsDragged());
  EXPECT_NEAR(bar.thumb->ScreenRect().max.y, 710, 0.01f);

  Down({990, 500});
  // The thumb is 250 long and has 750 to travel, so 375 up is halfway.
  Move({990, 875});
  EXPECT_NEAR(content.offset.y, 1500, 0.1f);
}

}  // namespace
}  // namespace engine
