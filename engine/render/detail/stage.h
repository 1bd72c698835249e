#pragma once

#include <functional>
#include <vector>

#include "engine/frame/system.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"

namespace engine {

// What there is to see: the cameras, the live drawables and the overlay. It needs no display.
class Stage : public System {
 public:
  struct Entry {
    Drawable* drawable = nullptr;
    std::uint64_t serial = 0;
    const Model* model = nullptr;  // the drawable, if it is one
    bool fadesInFog = false;
    bool wasOnScreen = false;
  };

  std::function<void(Painter&)> overlay;

  std::uint64_t NextSerial() { return ++serials_; }
  void Add(Camera& camera);
  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);

  // Those switched on, in the order they draw.
  std::vector<Camera*> Cameras() const;
  // In no particular order.
  const std::vector<Entry>& Entries() const { return entries_; }
  bool IsOnScreen(const Drawable& drawable) const;

  Rank Order() const override { return Rank::Render; }
  void Settle() override;
  void Draw() override;

 private:
  std::vector<Handle<Camera>> cameras_;
  std::vector<Entry> entries_;
  std::uint64_t serials_ = 0;
  int drawnScene_ = -1;
};

inline bool IsOnLayers(const Drawable& drawable, LayerMask layers) {
  return (layers & MaskOf(drawable.Owner().layer)) != 0;
}

}  // namespace engine
