/*
 * Draws a model and gives it a material of its own before a change.
 */
#include "engine/render/model.h"

#include "engine/render/painter.h"

namespace engine {

Material& Model::OwnMaterial() {
  // A null pointer counts 0 owners, so it gets a default material.
  if (material.use_count() != 1) material = Share(material ? *material : Material{});
  return *material;
}

Bounds Model::LocalBounds() const { return mesh ? mesh->bounds : Bounds{}; }

void Model::Draw(Painter& painter) const {
  if (mesh && material) painter.Solid(*mesh, *material);
}

}  // namespace engine
