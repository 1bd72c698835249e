/*
 * Checks how sprites and overlay paint end up as pixels: the parts of a paint, sorting, clipping,
 * art beyond the atlas, and measures that make no sense. Scenes are drawn through the picture
 * fixture and read back with At, whose y grows upwards. Two tests also limit the number of draw
 * calls, since sorting and mixing art with plain panels must not break up the batches.
 */
#include "engine/render/painter.h"
#include "tests/engine/render/picture_fixture.h"

namespace engine {
namespace {

using Painting = PictureFixture;

Art Svg(std::string_view body) { return Art::FromSvg(fmt::format(R"(<svg viewBox="0 0 10 10">{}</svg>)", body)); }

// Red, with a green left fifth and a blue top fifth.
Art Flag() {
  // Later shapes cover earlier ones, so the corner where the strips cross is blue.
  return Svg(R"(<rect width="10" height="10" fill="#f00"/><rect width="2" height="10" fill="#0f0"/>)"
             R"(<rect width="10" height="2" fill="#00f"/>)");
}

TEST_F(Painting, EachPartOfAPaintShowsAtSmallAndLargeSizes) {
  struct Case {
    const char* name;
    Paint paint;
    std::vector<std::pair<Vec2, Color>> spots;  // from 0 to 1 across the rectangle
  };
  const Color grey{0.5f, 0.5f, 0.5f};
  // Some of the spots worked out: a fill of 0.3 from the top covers heights above 0.7, so 0.8 is
  // white and 0.6 is not. Three quarters clockwise leave the top left quarter empty. A slice of 2
  // at scale 0.2 takes 0.4 of the side, so green still shows at 0.35 and blue above 0.6. Two
  // repeats scrolled by -0.4 read the art at 2x - 0.4, so x = 0.25 gives 0.1, which is green, and
  // x = 0.05 wraps to 0.7, which is red.
  const Case cases[] = {
      {"corners", {.cornerRadius = 0.4f}, {{{0.04f, 0.04f}, kBlack}, {{0.04f, 0.5f}, kWhite}}},
      {"lip", {.cornerRadius = 0.1f, .lip = 0.2f}, {{{0.5f, 0.1f}, kWhite.Darker(0.24f)}, {{0.5f, 0.3f}, kWhite}}},
      {"stroke", {.cornerRadius = 1, .stroke = 0.2f}, {{{0.5f, 0.5f}, kBlack}, {{0.5f, 0.9f}, kWhite}}},
      {"softness", {.softness = 1}, {{{0.5f, 1}, grey}, {{0.5f, 0.5f}, kWhite}}},
      {"gradient", {.bottomColor = kBlack}, {{{0.5f, 0.5f}, grey}, {{0.5f, 0.8f}, kWhite.Darker(0.2f)}}},
      {"linear fill", {.fill = 0.3f, .fillFrom = FillFrom::Top}, {{{0.5f, 0.8f}, kWhite}, {{0.5f, 0.6f}, kBlack}}},
      {"clockwise",
       {.fill = 0.75f, .fillFrom = FillFrom::Clockwise},
       {{{0.8f, 0.8f}, kWhite}, {{0.2f, 0.2f}, kWhite}, {{0.2f, 0.8f}, kBlack}}},
      {"counter-clockwise",
       {.fill = 0.25f, .fillFrom = FillFrom::CounterClockwise},
       {{{0.2f, 0.8f}, kWhite}, {{0.2f, 0.2f}, kBlack}, {{0.8f, 0.8f}, kBlack}}},
      {"art", {.art = Flag()}, {{{0.1f, 0.5f}, kGreen}, {{0.5f, 0.9f}, kBlue}, {{0.9f, 0.1f}, kRed}}},
      {"flipped", {.art = Flag(), .flipX = true, .flipY = true}, {{{0.9f, 0.5f}, kGreen}, {{0.5f, 0.1f}, kBlue}}},
      {"slices",
       {.art = Flag(), .slice = {2, 2, 2, 2}, .sliceScale = 0.2f},
       {{{0.35f, 0.1f}, kGreen}, {{0.8f, 0.65f}, kBlue}, {{0.8f, 0.1f}, kRed}}},
      {"tiles",
       {.art = Flag(), .repeat = {2, 1}, .scroll = {-0.4f, 0}},
       {{{0.25f, 0.5f}, kGreen}, {{0.75f, 0.5f}, kGreen}, {{0.05f, 0.5f}, kRed}, {{1.1f, 0.5f}, kBlack}}},
  };
  Sprite& sprite = NewSprite({100, 100, 0}, Vec2(1), {});
  // With the pivot in the corner and a size of 1, the scale alone stretches the sprite, and a spot
  // times the size is its distance from (100, 100).
  sprite.pivot = Vec2(0);
  for (float size : {160.f, 800.f}) {
    sprite.Owner().SetLocalScale(size);
    for (const Case& test : cases) {
      // Replaces the whole paint, so nothing is left over from the case before, while the sprite's
      // own pivot and place remain.
      static_cast<Paint&>(sprite) = test.paint;
      Draw();
      for (const auto& [spot, color] : test.spots) {
        EXPECT_THAT(At(100 + spot.x * size, 100 + spot.y * size), Shows(color)) << test.name << " at " << size;
      }
    }
  }
}

TEST_F(Painting, WhiteArtOnWhiteHasNoFringe) {
  camera.SetBackground(kWhite);
  NewSprite({540, 960, 0}, Vec2(333), {.art = Svg(R"(<circle cx="5" cy="5" r="4" fill="#fff"/>)")})
      .Owner()
      .SetAngle(17);
  Draw();
  // A dark fringe would lower the red channel. The odd size and angle put the circle's edge across
  // pixels, and 253 leaves room for rounding.
  EXPECT_TRUE(std::ranges::all_of(picture.pixels, [](Pixel pixel) { return pixel.r >= 253; }));
}

TEST_F(Painting, SpritesSortByLayerOrderDepthAndCreation) {
  Sprite& red = NewSprite({540, 960, 0}, Vec2(100), {.color = kRed});
  Sprite& green = NewSprite({540, 960, 0}, Vec2(100), {.color = kGreen});
  const auto front = [&] {
    Draw();
    return At(540, 960);
  };
  // Switching red off and on must not bring it to the front: what counts is when a sprite was
  // created.
  red.SetEnabled(false);
  red.SetEnabled(true);
  EXPECT_THAT(front(), Shows(kGreen));
  // From here on each change overrules the one before: depth beats creation, order beats depth,
  // and the layer beats order.
  red.Owner().Move({0, 0, -1});
  EXPECT_THAT(front(), Shows(kRed));
  green.order = 1;
  EXPECT_THAT(front(), Shows(kGreen));
  red.sortLayer = 1;
  EXPECT_THAT(front(), Shows(kRed));
  red.blend = Blend::Add;
  EXPECT_THAT(front(), Shows(Color{1, 1, 0}));
  // Adding blend and normal blend still fit into one draw call.
  EXPECT_EQ(display.DrawCalls(), 1);
}

TEST_F(Painting, ClipsNestAndTheSkyShowsWhereverCoverIsClippedAway) {
  camera.sky = Sky{kBlue, kRed, kGreen};
  SetOverlay([](Painter& painter) {
    painter.PushClip({{0, 200}, {1080, 800}});
    painter.PushClip({{0, 0}, {1080, 600}});
    // The two clips leave heights from 200 to 600. The fill is opaque and as large as the screen,
    // but the sky below it is still needed outside that band.
    painter.Fill({Vec2(0), screen::Size()}, {});
    painter.PopClip();
    painter.PopClip();
  });
  Draw();
  EXPECT_THAT(At(540, 400), Shows(kWhite));
  // The sky is red at the bottom and green at the middle, 960 up, so at 198 it is 198 / 960 of the
  // way to green.
  EXPECT_THAT(At(540, 198), Shows(Mix(kRed, kGreen, 198.f / 960)));
  EXPECT_THAT(At(540, 600), Shows(Mix(kRed, kGreen, 600.f / 960)));
  EXPECT_THAT(At(540, 1919), Shows(kBlue));
}

TEST_F(Painting, MoreArtThanTheAtlasHoldsStillAllShows) {
  constexpr int kCount = 12;
  const auto colorOf = [](int i) { return Color::FromHsv(static_cast<float>(i) / kCount, 1, 1); };
  for (int i = 0; i < kCount; ++i) {
    const Art art = Svg(fmt::format(R"(<rect width="10" height="10" fill="#{:06X}"/>)", colorOf(i).ToHex()));
    // Sprite i starts at height 100 * i and covers the ones before it, so a strip 100 high remains
    // visible of each, and its middle is at 50 + 100 * i.
    NewSprite({540, 900 + 100 * i, 0}, Vec2(1800), {.art = art});
  }
  Draw();
  for (int i = 0; i < kCount; ++i) EXPECT_THAT(At(540, 50 + 100.f * i), Shows(colorOf(i))) << i;
}

TEST_F(Painting, PanelsBetweenArtStayWithinTheDrawCallBudget) {
  for (int i = 0; i < 100; ++i) {
    NewSprite({540, 960, 0}, Vec2(300), {.color = kRed});
    NewSprite({540, 960, 0}, Vec2(50), {.art = Flag()});
  }
  Draw();
  // Panels and art alternate 200 times in one place, so a draw call per change would go far beyond
  // the limit.
  EXPECT_LE(display.DrawCalls(), 40);
  // The art spans 935 to 985, and its blue top fifth begins at 975.
  EXPECT_THAT(At(540, 980), Shows(kBlue));
}

TEST_F(Painting, NonsenseMeasuresHarmNothingElse) {
  // Order 1 keeps this sprite in front, even of one whose size is endless, so it shows whether the
  // odd ones spoil their neighbours.
  NewSprite({100, 100, 0}, Vec2(100), {.color = kGreen}).order = 1;
  for (float odd : {0.f, -50.f, 1e30f, INFINITY, NAN}) {
    NewSprite({540, 960, 0}, Vec2(odd), {.art = Flag()});
    NewSprite({540, 960, 0}, Vec2(80), {.art = Flag(), .repeat = Vec2(odd), .scroll = Vec2(odd)});
    NewSprite({540, 960, 0}, Vec2(80), {.art = Flag(), .slice = {2, 2, 2, 2}, .sliceScale = odd});
    NewSprite({540, 960, 0}, Vec2(80), {.cornerRadius = odd, .lip = odd, .stroke = odd, .softness = odd, .fill = odd});
    NewSprite(Vec3(odd), Vec2(80), {.cornerRadius = 9}).Owner().SetLocalScale(odd);
  }
  Draw();
  EXPECT_THAT(At(100, 100), Shows(kGreen));
}

}  // namespace
}  // namespace engine
