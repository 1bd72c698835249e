#include "games/pipmeld/turn/selection.h"

namespace PipMeld {

using namespace engine;

void Selection::Add(Tile tile) {
  if (!Contains(tile)) Selected.push_back(tile);
}

void SelectionLineRenderer::OnWake() {
  if (!lineRenderer) lineRenderer = Get<Line>();
}

void SelectionLineRenderer::UpdateLine(const ISelection& selection) {
  Clear();
  for (int i = 1; i < selection.Count(); ++i) {
    AddLineSegment(selection.Get(i - 1)->Owner().Position(), selection.Get(i)->Owner().Position());
  }
}

// The step is a length when the points are counted and a fraction when they are placed, so a long segment repeats its
// end and one shorter than 1 stops before it.
void SelectionLineRenderer::AddLineSegment(Vec3 start, Vec3 end) {
  constexpr float kStep = 0.2f;
  const int steps = FloorToInt(glm::distance(start, end) / kStep);
  for (int i = 0; i <= steps; ++i) AddPoint(Lerp(start, end, kStep * static_cast<float>(i)));
}

void LineSelection::Clear() {
  Selection::Clear();
  ClearLine();
}

void LineSelection::Add(Tile tile) {
  Selection::Add(tile);
  lineRenderer->UpdateLine(*this);
}

void LineSelection::Remove(Tile tile) {
  Selection::Remove(tile);
  lineRenderer->UpdateLine(*this);
}

}  // namespace PipMeld
