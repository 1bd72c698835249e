/*
 * Checks how the screen follows the window's shape, when a capture exists, when a sprite announces
 * that it became visible, and where SVG art gets its size. The screen tests build a Display of
 * their own, while the visibility test runs frames with an Engine alone.
 */
#include "tests/engine/render/picture_fixture.h"

namespace engine {
namespace {

TEST(Screen, TakesTheWindowsShapeWithinLimitsAndBarsTheRest) {
  struct Case {
    glm::ivec2 window;
    float height;
    Vec2 topLeft;  // of the picture in the window
  };
  // The second window is too wide: 1920 units fill its 960 pixels, so the picture is 540 wide and
  // leaves 200 at each side. The third is too tall: 2400 units at a quarter scale take 600 of 800
  // pixels, leaving 100 above and below.
  for (const Case& test :
       {Case{{540, 1080}, 2160, {0, 0}}, {{940, 960}, 1920, {200, 0}}, {{270, 800}, 2400, {0, 100}}}) {
    const Display display({.size = test.window, .offscreen = true});
    EXPECT_EQ(screen::Size(), Vec2(1080, test.height));
    // Window y runs down and screen y runs up, so the picture's top left is (0, height).
    EXPECT_EQ(display.ToScreen(test.topLeft), Vec2(0, test.height));
    EXPECT_EQ(display.ToScreen(Vec2(test.window) - test.topLeft), Vec2(1080, 0));
  }
  EXPECT_EQ(screen::Size(), Vec2(1080, 1920));
}

TEST(Screen, IsCapturedOnlyOnceThereIsADisplay) {
  const Engine engine;
  EXPECT_FALSE(screen::CapturePng());
  const Display display({.offscreen = true});
  EXPECT_THAT(screen::CapturePng(), testing::Optional(testing::StartsWith("\x89PNG")));
}

TEST(Visibility, IsAnnouncedOnEachEntryAndEachSwitchingOnWithoutDrawing) {
  Engine engine;
  Camera& camera = NewObject("Camera", {0, 0, -10}).Add<Camera>();
  Sprite& sprite = NewObject("Sprite", {50, 0, 0}).Add<Sprite>();
  int announced = 0;
  sprite.becameVisible.Add(camera, [&] { ++announced; });
  const auto announcedAfterFrames = [&] {
    engine.RunFrame();
    engine.RunFrame();
    return announced;
  };

  EXPECT_EQ(announcedAfterFrames(), 0);
  EXPECT_FALSE(sprite.IsOnScreen());
  sprite.Owner().SetPosition({3, 0, 0});
  EXPECT_TRUE(sprite.IsOnScreen());
  EXPECT_EQ(announcedAfterFrames(), 1);
  sprite.Owner().SetActive(false);
  sprite.Owner().SetActive(true);
  EXPECT_EQ(announcedAfterFrames(), 2);
  // Leaving the camera's layers announces nothing, but coming back counts as an entry.
  camera.layers = MaskOf(1);
  EXPECT_EQ(announcedAfterFrames(), 2);
  camera.layers = kAllLayers;
  EXPECT_EQ(announcedAfterFrames(), 3);
}

TEST(Art, TakesItsSizeFromTheRootAndIsSharedByText) {
  // The size comes from the viewBox's last two numbers; stroke-width must not pass for a width.
  const std::string svg = R"(<?xml version="1.0"?><svg stroke-width="3" viewBox="-5,-5 30 20.5"/>)";
  EXPECT_EQ(Art::FromSvg(svg).Size(), Vec2(30, 20.5f));
  EXPECT_EQ(Art::FromSvg(svg), Art::FromSvg(svg));
  EXPECT_EQ(Art::FromSvg("<svg width='8px' height='4px'></svg>").Size(), Vec2(8, 4));
  EXPECT_FALSE(Art::FromSvg("<svg"));
  EXPECT_FALSE(Art::Find("no/such/picture"));
}

}  // namespace
}  // namespace engine
