#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace flaskpour {

// One run of one colour in a tube. Its object lies at its foot.
class Liquid : public engine::Component {
 public:
  float _unitSize = 1;
  std::vector<engine::Color> _groupColors;
  engine::Handle<engine::Sprite> _renderer;
  engine::Handle<engine::Sprite> _bottomRenderer;
  float _bottomRendererSize = 0;

  int GroupId() const { return _groupId; }
  void SetGroupId(int groupId);
  // In units: whole, except during a pour.
  float Value() const { return _value; }
  void SetValue(float value);
  bool IsBottomLiquid() const { return _isBottomLiquid; }
  void SetIsBottomLiquid(bool isBottom);

  float Size() const { return _value * _unitSize; }
  engine::Sprite& Renderer() const { return *_renderer; }

 private:
  int _groupId = 0;
  float _value = 0;
  bool _isBottomLiquid = false;
};

}  // namespace flaskpour
