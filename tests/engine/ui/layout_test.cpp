/*
 * Checks where boxes, grids and rows end up on a canvas 1080 wide and 1920 high, with y pointing
 * up, and what the inspection functions report. Each test builds objects under the fixture's
 * `sheet`, changes them and compares rectangles. Some are read before a frame has run, because a
 * box must answer correctly at once.
 */
#include "engine/scene/spawn.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/graphic.h"
#include "engine/ui/inspect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

Rect RectOf(const Object& object) { return object.Get<Box>()->ScreenRect(); }

TEST_F(Controls, BoxesAreRightOnReadAndLookThroughPlainObjects) {
  Object& panel = NewBox(sheet, "Panel", Place::Fill({.left = 40, .bottom = 20, .right = 40, .top = 100}));
  // The bar's parent has no box, so the panel is what it is laid out in. That spans 20 to 1820 in
  // y: 10 below its top is 1810, and 50 less is 1760.
  Object& bar = NewBox(panel.NewChild("Plain"), "Bar", Place::TopBar(50, 10));
  EXPECT_EQ(RectOf(bar).min, Vec2(40, 1760));
  EXPECT_EQ(RectOf(bar).max, Vec2(1040, 1810));

  panel.Get<Box>()->size.x -= 200;
  EXPECT_EQ(bar.Get<Box>()->Size(), Vec2(800, 50));
  panel.Get<Box>()->offset.x += 5;
  Run();
  EXPECT_EQ(bar.Position2D(), Vec2(545, 1810));
}

TEST_F(Controls, MovingTheObjectMovesItsBox) {
  Object& coin = NewBox(sheet, "Coin", Place::Centered({10, 10}));
  coin.SetPosition2D({100, 200});
  Run(2);
  EXPECT_EQ(coin.Get<Box>()->offset, Vec2(100, 200) - kMiddle);
  coin.Get<Box>()->MoveTo({7, 8});
  EXPECT_EQ(RectOf(coin).Center(), Vec2(7, 8));

  Object& copy = Spawn([](Object& blank) { blank.Add<Box>(); }, {.parent = sheet, .position = Vec3(30, 40, 0)});
  EXPECT_EQ(RectOf(copy).Center(), Vec2(30, 40));
}

TEST_F(Controls, AGridGrowsAroundItsActiveChildren) {
  Object& list = NewBox(sheet, "List", Place::TopBar(0));
  auto& grid = list.Add<Grid>();
  grid.spacing = {20, 10};
  grid.padding.top = 30;
  grid.fitsContent = true;
  for (int i = 0; i < 4; ++i) NewBox(list, "Cell", {});
  list.Child(0)->SetActive(false);
  Run();
  // Three active cells in two columns make two rows: 30 + 100 + 10 + 100 = 240. A full row is 220
  // wide and centred, so it starts at 430.
  EXPECT_EQ(list.Get<Box>()->Size().y, 240);
  EXPECT_EQ(RectOf(*list.Child(2)).min, Vec2(550, 1790));
  EXPECT_EQ(RectOf(*list.Child(3)).min, Vec2(430, 1680));
}

TEST_F(Controls, ARowFollowsTheWidthOfItsText) {
  Object& row = NewBox(sheet, "Row", Place::Centered({0, 80}));
  row.Add<Row>().fitsContent = true;
  Text& count = NewText(row, "Count", Place::Centered({0, 80}), "1", {});
  Object& icon = NewBox(row, "Icon", Place::Centered({60, 60}));
  // The text grows and then shrinks, so a row that could only widen would fail.
  for (const char* text : {"1", "100000", "7"}) {
    count.text = text;
    Run();
    EXPECT_NEAR(RectOf(row).Size().x, count.PreferredSize().x + 60, 0.01f);
    EXPECT_NEAR(RectOf(icon).min.x, RectOf(count.Owner()).max.x, 0.01f);
  }
}

TEST_F(Controls, InspectionListsOnlyWhatAPlayerCouldReadAndPress) {
  NewText(sheet, "Seen", Place::Centered({300, 60}), "<b>Best</b> 7", {});
  NewText(sheet, "Clear", Place::Centered({300, 60}), "clear", {.color = kClear});
  NewText(sheet, "Away", Place::Centered({300, 60}, {2000, 0}), "away", {});
  ASSERT_EQ(VisibleTexts().size(), 1u);
  EXPECT_EQ(VisibleTexts()[0].text, "Best 7");

  NewButton(sheet);
  Image& cover = NewImage(sheet, "Cover", Place::Centered({300, 100}), {});
  // The cover hides 910 to 1010 of a button that spans 860 to 1060, so the touch point has to lie
  // in a strip above or below it.
  cover.takesTouches = true;
  ASSERT_EQ(ReachableControls().size(), 1u);
  Tap(ReachableControls()[0].touchPoint);
  EXPECT_EQ(Heard(), "prc");
  cover.Get<Box>()->size.y = 300;
  EXPECT_TRUE(ReachableControls().empty());
}

}  // namespace
}  // namespace engine
