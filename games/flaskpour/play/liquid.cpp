/*
 * Draws a run of liquid as a stretched body, with a separate foot sprite for the lowest run in a
 * tube.
 */
#include "games/flaskpour/play/liquid.h"

namespace flaskpour {

using namespace engine;

namespace {
constexpr float kRoundedAbove = 0.9f;
}

void Liquid::SetGroupId(int groupId) {
  _groupId = groupId;
  _renderer->color = _bottomRenderer->color = _groupColors.at(groupId);
}

void Liquid::SetValue(float value) {
  _value = value;
  // With a foot of 0.3 and a size of 2, the body starts at 0.3 and is 1.7 high.
  const bool rounded = _isBottomLiquid && value > kRoundedAbove;
  const float start = rounded ? _bottomRendererSize : 0;
  _bottomRenderer->Owner().SetActive(rounded);
  _renderer->Owner().SetLocalPosition({0, start, 0});
  _renderer->size.y = Size() - start;
}

void Liquid::SetIsBottomLiquid(bool isBottom) {
  _isBottomLiquid = isBottom;
  SetValue(_value);
}

}  // namespace flaskpour
