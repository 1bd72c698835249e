/*
 * Paints canvases into a painter that draws nothing and keeps a log, then compares the log with
 * what is expected. Marks differ by corner radius, so a digit in the log tells which mark was
 * filled, and a 9 belongs to a mark that must not appear.
 */
#include <set>

#include "engine/render/painter.h"
#include "engine/ui/canvas_stack.h"
#include "engine/ui/graphic.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Writes down each fill as its corner radius, and each clip as a pair of brackets.
struct Recorder final : Painter {
  // PixelsPerUnit hands this scale back, so text is painted as if at the size its label has been
  // scaled to.
  void SetTransform(const Mat4& transform) override { scale = transform[0][0]; }
  void SetTint(Color tint) override { alpha = tint.a; }
  float PixelsPerUnit() const override { return scale; }
  Quat ViewRotation() const override { return kNoRotation; }
  void Fill(const Rect&, const Paint& paint) override { calls += std::to_string(RoundToInt(paint.cornerRadius)); }
  void Triangles(const Patch&, std::span<const Vertex>, Blend) override {}
  void Quads(const Patch&, std::span<const Vertex>, Blend) override {}
  Patch PatchOf(const Art&, Vec2) override { return {}; }
  Patch PatchOf(std::uint64_t key, const std::function<Coverage()>&) override {
    pictures.insert(key);
    return {};
  }
  void PushClip(const Rect&) override { calls += '['; }
  void PopClip() override { calls += ']'; }

  std::string calls;
  std::set<std::uint64_t> pictures;
  float scale = 1;
  float alpha = 1;
};

TEST_F(Controls, CanvasesPaintInOrderAndLeaveOutWhatCannotBeSeen) {
  const auto mark = [](Object& parent, float number, float y = 0) -> Object& {
    return NewImage(parent, "Mark", Place::Centered({100, 100}, {0, y}), {.cornerRadius = number}).Owner();
  };
  Object& top = NewCanvas("Top", 5).Owner();
  top.Add<Group>().alpha = 0.5f;
  mark(top, 5).Add<Group>().alpha = 0.5f;

  Object& window = mark(sheet, 1);
  window.Add<Clipper>();
  mark(window, 2, 50);
  // The window reaches 50 above its centre and this mark begins at 100, so it is skipped, while
  // the marks at 50 and -50 overlap by half.
  mark(window, 9, 150);
  mark(window, 3, -50);
  // The order 99 does not lift a nested canvas over Top's 5; it is painted in its parent's turn.
  mark(NewCanvas(sheet, "Nested", 99).Owner(), 4);

  Canvas& disabled = NewCanvas(sheet, "Disabled");
  disabled.SetEnabled(false);
  mark(disabled.Owner(), 9);
  mark(sheet, 9).SetLocalScale(0);
  Run();

  Recorder recorder;
  SystemOf<CanvasStack>().Paint(recorder);
  EXPECT_EQ(recorder.calls, "1[23]45");
  // The last mark painted is Top's, under two groups: 0.5 * 0.5 = 0.25.
  EXPECT_EQ(recorder.alpha, 0.25f);
}

TEST_F(Controls, PulsingTextReusesItsGlyphPictures) {
  Object& label = NewText(sheet, "Label", Place::Fill(), "8", {.size = 100}).Owner();
  Recorder recorder;
  // About fifty scales of a single glyph must all ask for the same picture key.
  for (float scale = 1; scale < 1.25f; scale += 0.005f) {
    label.SetLocalScale(scale);
    SystemOf<CanvasStack>().Paint(recorder);
  }
  EXPECT_EQ(recorder.pictures.size(), 1u);
}

}  // namespace
}  // namespace engine
