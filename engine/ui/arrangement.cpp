/*
 * Measures the child boxes, adds them up to one block, places that block inside the padding and
 * then sets each child's offset. If the content is to be fitted, the own box is resized between
 * measuring and placing, so its rectangle must be read again before children are put.
 */
#include "engine/ui/arrangement.h"

#include "engine/ui/graphic.h"
#include "engine/ui/parts.h"

namespace engine {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;

}  // namespace

std::vector<Box*> Arrangement::ChildBoxes() const {
  std::vector<Box*> boxes;
  for (const Object* child : Owner().ChildList()) {
    Box* box = child->IsSwitchedOn() && !child->IsDoomed() ? PartOf<Box>(*child) : nullptr;
    if (box) boxes.push_back(box);
  }
  return boxes;
}

Arrangement::Item Arrangement::Measure(Box& box, int axis, const Rect& surroundings) {
  auto* inner = PartOf<Arrangement>(box.Owner());
  // A nested arrangement that fits its content must settle its size before it is measured.
  if (inner && inner->IsEnabled() && inner->fitsContent) inner->Arrange();

  // An earlier request would hide that the box has no length of its own along the axis.
  box.askedSize_ = Vec2(0);
  const Text* text = box.RectIn(surroundings).Size()[axis] == 0 ? PartOf<Text>(box.Owner()) : nullptr;
  if (text) box.askedSize_[axis] = text->PreferredSize()[axis];
  return {&box, box.RectIn(surroundings).Size()};
}

Rect Arrangement::MakeRoom(Vec2 blockSize, int growingAxis) {
  Box& box = *PartOf<Box>(Owner());
  const Vec2 low{padding.left, padding.bottom};
  const Vec2 high{padding.right, padding.top};
  if (fitsContent) {
    const Vec2 spanOfAnchors = box.Surroundings().Size() * (box.anchorMax - box.anchorMin);
    // The size comes on top of the span between the anchors: content of 220 over a span of 300
    // gives -80.
    box.size[growingAxis] = (blockSize + low + high - spanOfAnchors)[growingAxis];
  }
  const Rect own = box.LocalRect();
  // Without room to spare the remainder is negative, and the block sticks out as the alignment
  // shares it.
  const Vec2 corner = own.min + low + (own.Size() - low - high - blockSize) * alignment;
  return {corner, corner + blockSize};
}

void Arrangement::Put(const Item& item, Vec2 corner, const Rect& surroundings) {
  // Solves for the offset that brings the box's low corner to the given one, whatever its pivot
  // and anchors.
  item.box->offset = corner + item.size * item.box->pivot - item.box->AnchorIn(surroundings);
  item.box->PlaceIn(surroundings);
}

void Arrangement::ArrangeInLine(int axis) {
  const Box* own = PartOf<Box>(Owner());
  if (!own) return;
  const int across = 1 - axis;

  std::vector<Item> items;
  Vec2 blockSize{0};
  Rect surroundings = own->LocalRect();
  for (Box* box : ChildBoxes()) {
    if (!items.empty()) blockSize[axis] += spacing[axis];
    items.push_back(Measure(*box, axis, surroundings));
    blockSize[axis] += items.back().size[axis];
    blockSize[across] = std::max(blockSize[across], items.back().size[across]);
  }

  const Rect block = MakeRoom(blockSize, axis);
  surroundings = own->LocalRect();
  float used = 0;
  for (const Item& item : items) {
    Vec2 corner = block.min + (blockSize - item.size) * alignment;
    // y points up, so a column starts at the top and goes down.
    corner[axis] = axis == kX ? block.min.x + used : block.max.y - used - item.size.y;
    Put(item, corner, surroundings);
    used += item.size[axis] + spacing[axis];
  }
}

void Row::Arrange() { ArrangeInLine(kX); }

void Column::Arrange() { ArrangeInLine(kY); }

void Grid::Arrange() {
  const Box* own = PartOf<Box>(Owner());
  if (!own) return;
  const std::vector<Box*> boxes = ChildBoxes();
  const int count = static_cast<int>(boxes.size());
  const int perRow = std::max(columns, 1);
  // Five children in two columns take 2 by 3 cells.
  const Vec2 cells(std::min(count, perRow), (count + perRow - 1) / perRow);
  const Vec2 pitch = cellSize + spacing;

  // With no children the spacing taken off would make the height negative.
  const Rect block = MakeRoom(glm::max(cells * pitch - spacing, Vec2(0)), kY);
  const Rect surroundings = own->LocalRect();
  const Vec2 firstCorner{block.min.x, block.max.y - cellSize.y};
  for (int i = 0; i < count; ++i) {
    Box& box = *boxes[i];
    // Equal anchors span nothing, so the box is exactly one cell large.
    box.anchorMin = box.anchorMax = anchor::kTopLeft;
    box.size = cellSize;
    Put({&box, cellSize}, firstCorner + Vec2(i % perRow, -(i / perRow)) * pitch, surroundings);
  }
}

}  // namespace engine
