#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

// For a component that brings its object into view over a while.
class Appearing {
 public:
  virtual bool IsAppearing() const = 0;

 protected:
  ~Appearing() = default;
};

// Keeps the controls at and under its object from taking presses each time it comes into view (shown, and taking
// touches through its groups), for `seconds` of real time or until all that appears there has finished, whichever is
// later. A panel that opens in the middle of play so
// takes none of the taps and swipes that were meant for the play. One in view in the first frame after it was built
// came over nothing, and is open at once.
class PressGuard : public Component {
 public:
  static constexpr float kLeastSeconds = 0.4f;

  PressGuard();

  float seconds = kLeastSeconds;

  // Also while it is out of view, and in the frame in which it has come into view.
  bool IsClosed() const;

 private:
  void OnLateFrame() override;
  void OnDisabled() override;
  // In the first frame after it was built.
  bool IsNew() const;
  bool IsAnythingAppearing() const;

  std::optional<double> shownSince_;  // the real time of the frame in which it was first seen in view
  bool open_ = false;
  std::int64_t builtIn_;  // the frame count when it was built
};

}  // namespace engine
