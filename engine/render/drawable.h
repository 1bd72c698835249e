#pragma once

#include "engine/render/paint.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

// Something that cameras see, while it is live. Opaque models are drawn first; everything else follows, hidden by
// them, sorted by layer, then order, then far to near, then creation.
class Drawable : public Component, public Tintable {
 public:
  ~Drawable() override;

  int sortLayer = 0;
  int order = 0;
  bool overModels = false;  // not hidden by models in front of it

  // Raised on entering a camera's view, and again after each switching on; in undrawn frames too.
  Event<> becameVisible;

  bool IsOnScreen() const;
  virtual Bounds LocalBounds() const = 0;
  virtual Bounds WorldBounds() const { return LocalBounds().Transformed(Owner().Matrix()); }

  // The painter comes set to the object's drawn pose.
  virtual void Draw(Painter& painter) const = 0;

 protected:
  // Whoever overrides these calls them too.
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Stage;

  static std::uint64_t NextSerial();

  std::uint64_t serial_ = NextSerial();  // rises in order of creation
  std::optional<std::size_t> stageIndex_;
};

}  // namespace engine
