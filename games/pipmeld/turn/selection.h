/*
 * Holds the dice of the current drag in order and draws a line through them. Selection does the
 * bookkeeping, and LineSelection adds a redraw after each change made through its methods.
 * Selected is public, so a direct change to it leaves the line as it was.
 */
#pragma once

#include <vector>

#include "engine/effects/line.h"
#include "games/pipmeld/board/game_tile.h"

namespace PipMeld {

// The dice that the drag has passed through, in order.
class ISelection {
 public:
  virtual ~ISelection() = default;

  virtual void Clear() = 0;
  virtual void Add(Tile tile) = 0;
  virtual void Remove(Tile tile) = 0;
  virtual bool IsLast(Tile tile) const = 0;
  virtual bool Contains(Tile tile) const = 0;
  virtual bool IsEmpty() const = 0;
  virtual int Count() const = 0;
  // Selection throws std::out_of_range for an index outside the list.
  virtual Tile Get(int index) const = 0;
  // Null when nothing is selected.
  virtual Tile GetLast() const = 0;
};

// Holds each die at most once as long as dice come in through Add, which skips one already
// present.
class Selection : public ISelection {
 public:
  std::vector<Tile> Selected;

  void Clear() override { Selected.clear(); }
  void Add(Tile tile) override;
  // Removing a die that is not selected changes nothing.
  void Remove(Tile tile) override { std::erase(Selected, tile); }
  bool IsLast(Tile tile) const override { return !IsEmpty() && Selected.back() == tile; }
  bool Contains(Tile tile) const override { return std::ranges::count(Selected, tile) > 0; }
  bool IsEmpty() const override { return Selected.empty(); }
  int Count() const override { return static_cast<int>(Selected.size()); }
  Tile Get(int index) const override { return Selected.at(index); }
  Tile GetLast() const override { return IsEmpty() ? nullptr : Selected.back(); }
};

// Draws the drag through the selected dice.
class SelectionLineRenderer : public engine::Component {
 public:
  engine::Handle<engine::Line> lineRenderer;

  void Clear() { lineRenderer->points.clear(); }
  void UpdateLine(const ISelection& selection);
  void AddLineSegment(engine::Vec3 start, engine::Vec3 end);
  // Drops the depth of the dice, so the whole line lies at z = 0.
  void AddPoint(engine::Vec3 position) { lineRenderer->points.emplace_back(position.x, position.y, 0); }

 private:
  void OnWake() override;
};

// A selection that keeps its line up to date.
class LineSelection : public Selection {
 public:
  explicit LineSelection(SelectionLineRenderer& line) : lineRenderer(line) {}

  void Clear() override;
  void Add(Tile tile) override;
  void Remove(Tile tile) override;
  // Wipes the drawing but keeps the dice, which lets a merge hide the line while it still needs
  // the selection.
  void ClearLine() { lineRenderer->Clear(); }

 private:
  engine::Handle<SelectionLineRenderer> lineRenderer;
};

}  // namespace PipMeld
