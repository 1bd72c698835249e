/*
 * Builds a tower of rings downwards from its own object, marks slices good or bad by material and
 * tag, and sets the checkpoint below the last ring. Waking runs these steps in order, since
 * dealing and placing both read the list of rings that stacking fills. The other ways to deal can
 * later mark the rings that are left anew.
 */
#include "games/taptower/tower/stack_generator.h"

#include "games/taptower/tower/color_generator.h"

namespace TapTower {

using namespace engine;

namespace {

constexpr float kSliceSaturation = 0.7f;
constexpr float kSliceValue = 0.7f;
constexpr float kCheckpointSaturation = 0.5f;
constexpr float kCheckpointValue = 0.65f;

// Only a ring's first slices can be bad.
constexpr int kCandidateCount = 6;
constexpr int kNoSlice = -1;
constexpr Vec3 kPipeTop{0, 1.5f, 0};

}  // namespace

void StackGenerator::OnWake() {
  StaticInstance::OnWake();
  // The materials are shared, so one change colours every slice that uses them. ColorGenerator
  // must have woken first, or its instance and hue are not there yet.
  colorGood->color = ColorGenerator::Instance->GetColor(kSliceSaturation, kSliceValue);
  checkpointMat->color = ColorGenerator::Instance->GetColor(kCheckpointSaturation, kCheckpointValue);

  StackRings();
  for (const auto& ring : _parentStacks) DealSlices(*ring);
  // Placing reads the last ring, which an empty list does not have.
  if (!_parentStacks.empty()) PlaceCheckpoint();
}

void StackGenerator::StackRings() {
  GeneratedStackAmount = Random().Int(minStack, maxStack);
  _stackPrefab = Random().Pick(pileStacks);
  for (int i = 0; i < GeneratedStackAmount; ++i) {
    // With a spacing of 0.51 and a step of 0.8 degrees, ring 3 sits 1.53 below the top and is
    // turned by 2.4 degrees.
    const Placement placement{Owner(), kUp * (-spacing * i), AroundAxis(kUp, stepAngle * i)};
    _parentStacks.emplace_back(Spawn(_stackPrefab, placement));
  }
}

void StackGenerator::DealSlices(Object& ring) const {
  // Half of the rings on average get no bad slice; the others get one among the indices 0 to 5.
  const bool hasBadSlice = Random().Int(0, 2) == 1;
  const int badIndex = hasBadSlice ? Random().Int(0, kCandidateCount) : kNoSlice;
  int index = 0;
  // The index counts up from 0, so kNoSlice at -1 matches no slice and the whole ring is good.
  for (const auto& slice : ring.GetAllInChildren<Model>()) Mark(*slice, index++ == badIndex);
}

void StackGenerator::MarkChildren(Object& ring, int badIndex) const {
  for (int i = 0; i < ring.ChildCount(); ++i) Mark(*ring.Child(i)->Get<Model>(), i == badIndex);
}

void StackGenerator::Mark(Model& slice, bool isBad) const {
  slice.material = isBad ? colorBad : colorGood;
  slice.Owner().tag = isBad ? _badStackTag : _goodStackTag;
}

void StackGenerator::PlaceCheckpoint() const {
  const float lastHeight = _parentStacks.back()->Position().y;
  Vec3 pipeScale = checkpointPipe->LocalScale();
  // The lower the last ring, the longer the pipe: at a height of -50.49 and a spacing of 0.51 the
  // scale is 1.02 + 25.245 = 26.265.
  pipeScale.y = 2 * spacing - lastHeight / 2;
  checkpointPipe->Teleport(kPipeTop);
  checkpointPipe->SetLocalScale(pipeScale);
  checkpointCylinder->Teleport(kUp * (lastHeight - spacing));
}

void StackGenerator::AssignRandomMaterial() {
  for (const auto& ring : _parentStacks) {
    // A smashed ring leaves an empty handle in the list, so each one is tested before use.
    if (ring) MarkChildren(*ring, Random().Int(0, ring->ChildCount()));
  }
}

void StackGenerator::AssignOnlyGood() {
  for (const auto& ring : _parentStacks) {
    if (ring) MarkChildren(*ring, kNoSlice);
  }
}

void StackGenerator::ClearStacks() {
  _parentStacks.clear();
  // Runs from the last child to the first, because each removal shortens the list and counting
  // upwards would skip children.
  for (int i = Owner().ChildCount() - 1; i >= 0; --i) Owner().Child(i)->DestroyNow();
}

}  // namespace TapTower
