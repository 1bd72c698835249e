/*
 * Records the stage into a draw list and has the device draw it, unless the result would repeat
 * the last picture. For each camera, Gather picks the visible drawables and sorts them into opaque
 * models and layered items, and RecordCamera then paints the opaque ones first. Recording also
 * fills the atlas, so an overflow shows only afterwards and the whole stage is recorded again. The
 * overlay comes last, over what the cameras drew.
 */
#include "engine/render/detail/renderer.h"

#include "engine/core/guard.h"
#include "engine/render/detail/list_painter.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// If a frame's art does not fit even an empty atlas, it is rasterised ever more coarsely.
constexpr float kSharpnessSteps[] = {1, 0.7f, 0.5f, 0.25f};
constexpr int kReferenceQuads = 3;
constexpr Color kReferenceColor{0.2f, 0.4f, 0.6f, 0.5f};

}  // namespace

void Renderer::Resize(glm::ivec2 size) {
  device_.ResizeTarget(size);
  atlas_.FitTarget(size);
}

void Renderer::MakeRoom() {
  if (atlas_.IsHalfFull()) atlas_.Empty();
}

void Renderer::Draw(const Stage& stage) {
  Record(stage);
  // The first retry keeps full sharpness, since emptying the atlas of old pictures may be enough.
  // After the coarsest step the list is drawn as it is.
  for (float sharpness : kSharpnessSteps) {
    if (!atlas_.HasOverflowed()) break;
    atlas_.Empty(sharpness);
    Record(stage);
  }
  if (skipsRepeats && drawnRevision_ == device_.Revision() && list_.LooksLike(drawnList_)) return;

  device_.Draw(list_);
  device_.Resolve();
  drawCalls_ = static_cast<int>(list_.Batches().size());
  ++picturesDrawn_;
  drawnRevision_ = device_.Revision();
  // Keeps the drawn list for the next comparison. The older one becomes list_, which Record clears
  // before use.
  std::swap(list_, drawnList_);
}

void Renderer::DrawReferenceFrame() {
  list_.Clear();
  const View view = View::OfScreen();
  ListPainter painter(list_, atlas_, view, device_.TargetSize());
  for (int quad = 0; quad < kReferenceQuads; ++quad)
    painter.Fill({Vec2(0), screen::Size()}, {.color = kReferenceColor});
  list_.Finish(Sky{});
  device_.Draw(list_);
}

void Renderer::Record(const Stage& stage) {
  list_.Clear();

  // A camera with a sky hides all those before it.
  Sky sky;
  std::vector<const Camera*> cameras;
  for (const Camera* camera : stage.Cameras()) {
    // Of four cameras where the first and third have a sky, the third and fourth are drawn, both
    // with the third's sky.
    if (camera->sky) cameras.clear();
    sky = camera->sky.value_or(sky);
    cameras.push_back(camera);
  }
  for (const Camera* camera : cameras) RecordCamera(stage, *camera, sky);

  if (stage.overlay) {
    const View view = View::OfScreen();
    ListPainter painter(list_, atlas_, view, device_.TargetSize());
    Guarded(nullptr, [&] { stage.overlay(painter); });
  }
  list_.Finish(sky);
}

void Renderer::RecordCamera(const Stage& stage, const Camera& camera, const Sky& sky) {
  const View view = View::AsDrawn(camera);
  MeshPainter meshPainter(list_, atlas_, view, camera);
  Gather(stage, camera, view, meshPainter);
  list_.BeginCamera(camera.fog && camera.fog->color ? Sky{*camera.fog->color, *camera.fog->color} : sky);

  ListPainter painter(list_, atlas_, view, device_.TargetSize(), &meshPainter);
  const auto paint = [&](const Item& item, Depth depth) {
    const Drawable& drawable = *item.entry->drawable;
    const Mat4 pose = drawable.Owner().DrawnMatrix();
    painter.SetDepth(depth);
    painter.SetTransform(pose);
    // The fog is measured once, at the drawable's origin, so it fades as a whole: a fog of 0.3
    // leaves an alpha of 0.7.
    painter.SetTint(item.entry->fadesInFog ? kWhite.WithAlpha(1 - Clamp01(meshPainter.FogAt(pose[3]))) : kWhite);
    Guarded(&drawable, [&] { drawable.Draw(painter); });
  };
  // Opaque models must come first, as the layered items are tested against the depth they write.
  // With no models there is nothing to test against.
  for (const Item& item : opaque_) paint(item, Depth::Write);
  for (const Item& item : layered_) {
    paint(item, opaque_.empty() || item.entry->drawable->overModels ? Depth::Ignore : Depth::Test);
  }
}

void Renderer::Gather(const Stage& stage, const Camera& camera, const View& view, const MeshPainter& meshPainter) {
  opaque_.clear();
  layered_.clear();
  for (const Stage::Entry& entry : stage.Entries()) {
    const Drawable& drawable = *entry.drawable;
    if (!IsOnLayers(drawable, camera.layers)) continue;
    // The bounds are stretched back to where the object is drawn.
    const Vec3 position = drawable.Owner().DrawnPosition();
    const Vec3 lag = position - drawable.Owner().Position();
    Bounds bounds = drawable.WorldBounds();
    // A lag of -2 along x moves the minimum by -2 and leaves the maximum, so the box spans both
    // places.
    bounds = {bounds.min + glm::min(lag, 0.f), bounds.max + glm::max(lag, 0.f)};
    const float depth = view.DepthOf(position);
    // A NaN depth would break the strict ordering that the sorts below rely on.
    if (!view.Sees(bounds) || std::isnan(depth)) continue;

    const Material* material = entry.model ? entry.model->material.get() : nullptr;
    const bool opaque = material && !material->transparent && !drawable.overModels;
    // This serves the sorting alone; MeshPainter::Draw decides again from the mesh's own bounds.
    const bool polished = opaque && meshPainter.NeedsPolish(*material, bounds);
    (opaque ? opaque_ : layered_).push_back({&entry, drawable.sortLayer, drawable.order, depth, polished});
  }

  // Opaque models go near to far within each shader, so that hidden pixels are not shaded.
  std::ranges::sort(opaque_, {},
                    [](const Item& item) { return std::tuple(item.polished, item.depth, item.entry->serial); });
  // Within a layer and order, far items go first so that nearer ones blend over them. The serial
  // settles ties, which this sort would otherwise leave in no fixed order.
  std::ranges::sort(layered_, {}, [](const Item& item) {
    return std::tuple(item.sortLayer, item.order, -item.depth, item.entry->serial);
  });
}

}  // namespace engine
