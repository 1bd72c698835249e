/*
 * Carries a list of two-colour skies, taken over by move when built and lent out by const
 * reference, so it must outlive whoever reads it.
 */
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/color.h"

namespace SlabTower {

struct Gradient {
  std::array<engine::Color, 2> colour;  // top, bottom
};

// The skies to choose from.
class GradientDataSO {
 public:
  explicit GradientDataSO(std::vector<Gradient> gradients = {}) : _gradientList(std::move(gradients)) {}

  const std::vector<Gradient>& GradientList() const { return _gradientList; }

 private:
  std::vector<Gradient> _gradientList;
};

}  // namespace SlabTower
