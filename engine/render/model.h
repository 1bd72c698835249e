#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace engine {

struct Material {
  Color color = kWhite;     // multiplies the mesh's own colours
  Color emission = kBlack;  // added whatever the light
  float gloss = 0;          // the strength of the highlight, from 0 to 1
  bool lit = true;
  bool fogged = true;
  bool transparent = false;  // an opaque material ignores alpha
};

// Changing a shared material changes every model that uses it.
using SharedMaterial = std::shared_ptr<Material>;
inline SharedMaterial Share(const Material& material) { return std::make_shared<Material>(material); }

// A lit mesh.
class Model : public Drawable {
 public:
  explicit Model(Mesh shape = {}, const Material& own = {}) : mesh(std::move(shape)), material(Share(own)) {}
  Model(Mesh shape, SharedMaterial shared) : mesh(std::move(shape)), material(std::move(shared)) {}

  Mesh mesh;
  SharedMaterial material;

  // The material, copied first if others share it.
  Material& OwnMaterial();

  Color GetColor() const override { return material->color; }
  void SetColor(Color color) override { OwnMaterial().color = color; }
  Bounds LocalBounds() const override;
  void Draw(Painter& painter) const override;
};

}  // namespace engine
