#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace BoundlessTileGrid {

class Block;

// Rests disabled. Enabled, it runs a fraction from 0 to 1 and then disables itself again.
class FractionAnimation : public engine::Component {
 protected:
  FractionAnimation() { SetEnabled(false); }

  void Begin(float seconds);

 private:
  void OnFrame() override;
  virtual void Apply(float t) = 0;
  virtual void Finish() {}

  float duration = 0;
  float fraction = 0;
};

class BlockMovingAnimation : public FractionAnimation {
 public:
  void SetAnimation(float t, engine::Vec3 d);

 private:
  void Apply(float t) override { Owner().SetPosition(engine::Lerp(startPos, destination, t)); }

  engine::Vec3 startPos{0};
  engine::Vec3 destination{0};
};

// Between a piece's size in the tray and its size on the board.
class BlockScaleAnimation : public FractionAnimation {
 public:
  void SetAnimation(bool s, float t);

 private:
  void OnWake() override;
  void Apply(float t) override;

  engine::Handle<Block> block;
  // Of the piece, and of its tiles.
  std::array<engine::Vec3, 2> baseScale{};
  std::array<engine::Vec3, 2> destinationScale{};
};

class BlockFadeAnimation : public FractionAnimation {
 public:
  void SetAnimation(float d, engine::Color colour);

 private:
  void Apply(float t) override;

  engine::Color currentColor;
  engine::Color color;
};

// Spins a tile away and destroys it.
class BlockDestroyAnimation : public FractionAnimation {
 public:
  void SetAnimation(float t) { Begin(t); }

 private:
  void Apply(float t) override;
  void Finish() override;

  engine::Vec3 rotation{0, 0, 360};
  engine::Vec3 scale{0};
};

}  // namespace BoundlessTileGrid
