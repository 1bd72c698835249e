/*
 * Gathers a frame's triangles into batches that each need one draw call. A triangle joins the last
 * batch if that is still open and has the chosen state, and otherwise begins another. Covered rows
 * are noted along the way, and batches they hide are dropped. Finish then puts the sky into what
 * is left uncovered, so it comes after everything else, and Clear makes the list ready for the
 * next frame.
 */
#include "engine/render/detail/draw_list.h"

namespace engine {
namespace {

constexpr std::size_t kCrowdedBatches = 36;
constexpr float kPixelsWorthABatch = 10'000;

// The vertex range is left out, as it follows from the indices, which LooksLike compares too.
bool IsSameCall(const Batch& a, const Batch& b) {
  const auto fields = [](const Batch& batch) {
    const Sky& fog = batch.fogColors;
    return std::tie(batch.state, batch.firstIndex, batch.indexCount, batch.clearsDepth, fog.top, fog.middle,
                    fog.bottom);
  };
  return fields(a) == fields(b);
}

}  // namespace

Color SkyColorAt(const Sky& sky, float height) {
  const Color middle = sky.middle.value_or(Mix(sky.bottom, sky.top, 0.5f));
  // At -0.25 the colour is a quarter of the way from the middle to the bottom.
  return Mix(middle, height < 0 ? sky.bottom : sky.top, std::abs(height));
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  covered_.clear();
  clearColor_.reset();
  batchOpen_ = false;
}

void DrawList::BeginCamera(const Sky& fogColors) {
  fogColors_ = fogColors;
  depthIsStale_ = true;
  // Without this, triangles of the same state would join a batch that holds the previous camera's
  // fog.
  batchOpen_ = false;
}

bool DrawList::IsCrowded() const { return batches_.size() >= kCrowdedBatches; }

void DrawList::UseUntextured(bool opaque, Depth depth, float pixels) {
  const DrawState cheapest{Shader::Plain, !opaque, depth};
  const DrawState blended{Shader::Plain, true, depth};
  const auto isOpen = [&](const DrawState& state) { return batchOpen_ && batches_.back().state == state; };

  // A shape of 100 by 100 pixels gets the cheapest state until there are 36 batches. A smaller one
  // takes it only if such a batch is open, then tries a blended plain one, and last the textured
  // state, where it can join textured triangles.
  if (isOpen(cheapest) || (pixels >= kPixelsWorthABatch && !IsCrowded())) {
    state_ = cheapest;
  } else {
    state_ = isOpen(blended) ? blended : DrawState{Shader::Textured, true, depth};
  }
}

void DrawList::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  if (!batchOpen_ || batches_.back().state != state_) BeginBatch(a);
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);

  Batch& batch = batches_.back();
  batch.indexCount += 3;
  batch.firstVertex = std::min({batch.firstVertex, a, b, c});
  batch.lastVertex = std::max({batch.lastVertex, a, b, c});
}

void DrawList::BeginBatch(std::uint32_t firstVertex) {
  // The stale mark is taken only by a batch that uses the depth, because && stops before the
  // exchange otherwise. It waits through flat batches until one needs the clearing.
  batches_.push_back({.state = state_,
                      .firstIndex = static_cast<std::uint32_t>(indices_.size()),
                      .firstVertex = firstVertex,
                      .clearsDepth = state_.depth != Depth::Ignore && std::exchange(depthIsStale_, false),
                      .fogColors = fogColors_});
  batchOpen_ = true;
}

void DrawList::CoverRows(float bottom, float top, Depth depth) {
  covered_.push_back({bottom, top});
  const auto writesDepth = [](const Batch& batch) { return batch.state.depth == Depth::Write; };
  // Only a cover of the full height that ignores depth hides everything; one that is tested could
  // itself be hidden in places.
  if (bottom > -1 || top < 1 || depth != Depth::Ignore) return;
  // What models leave in the depth may still hide things to come.
  std::erase_if(batches_, [&](const Batch& batch) { return !writesDepth(batch) && !batch.clearsDepth; });
  // The last batch may be gone, so the next triangle must not join whatever is now last. Indices
  // stay where they are, which keeps the other batches' offsets right.
  batchOpen_ = false;
}

std::vector<DrawList::Rows> DrawList::UncoveredRows() {
  std::ranges::sort(covered_, {}, &Rows::bottom);
  std::vector<Rows> uncovered;
  float reached = -1;
  // Covers of -0.5 to 0.2 and 0 to 0.6 leave -1 to -0.5 and 0.6 to 1. The sorting lets one pass
  // find the gaps, even where covers overlap.
  for (const Rows& rows : covered_) {
    if (rows.bottom > reached && reached < 1) uncovered.push_back({reached, std::min(rows.bottom, 1.f)});
    reached = std::max(reached, rows.top);
  }
  if (reached < 1) uncovered.push_back({reached, 1});
  return uncovered;
}

void DrawList::Finish(const Sky& sky) {
  const std::vector<Rows> uncovered = UncoveredRows();
  if (uncovered.empty()) return;
  // A sky of one colour needs no triangles, since clearing the target first does the same.
  if (sky.top == sky.bottom && sky.middle.value_or(sky.top) == sky.top) {
    clearColor_ = sky.top;
    return;
  }
  // Forces the bands into a single new batch at the end, which the rotation below relies on.
  batchOpen_ = false;
  Use({});
  for (const Rows& rows : uncovered) {
    // Bands are split at height 0, where the gradient bends; colours between two vertices can only
    // run straight.
    if (rows.bottom < 0) AddSkyBand(sky, {rows.bottom, std::min(rows.top, 0.f)});
    if (rows.top > 0) AddSkyBand(sky, {std::max(rows.bottom, 0.f), rows.top});
  }
  // Moves the sky's batch to the front, so it is drawn first although its indices come last.
  std::rotate(batches_.begin(), batches_.end() - 1, batches_.end());
}

bool DrawList::LooksLike(const DrawList& other) const {
  return clearColor_ == other.clearColor_ && std::ranges::equal(batches_, other.batches_, IsSameCall) &&
         vertices_ == other.vertices_ && indices_ == other.indices_;
}

void DrawList::AddSkyBand(const Sky& sky, Rows rows) {
  const auto corner = [&](float x, float y) {
    return AddVertex({{x, y, 0, 1}, glm::vec4(0), ToPixel({RgbOf(SkyColorAt(sky, y)), 1})});
  };
  const std::uint32_t corners[] = {corner(-1, rows.bottom), corner(1, rows.bottom), corner(1, rows.top),
                                   corner(-1, rows.top)};
  AddTriangle(corners[0], corners[1], corners[2]);
  AddTriangle(corners[0], corners[2], corners[3]);
}

}  // namespace engine
