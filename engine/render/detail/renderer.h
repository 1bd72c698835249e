#pragma once

#include "engine/render/detail/atlas.h"
#include "engine/render/detail/stage.h"

namespace engine {

class MeshPainter;
class View;

// Turns the stage into a picture. It needs a current OpenGL context.
class Renderer {
 public:
  // Leaves the picture alone if a frame would only repeat it, so that a screen at rest costs next to nothing.
  bool skipsRepeats = false;

  void Resize(glm::ivec2 size);
  // For moments when a pause goes unnoticed: forgets old pictures now, if there might be need to later.
  void MakeRoom();

  void Draw(const Stage& stage);
  void DrawReferenceFrame();
  int DrawCalls() const { return drawCalls_; }
  std::uint64_t PicturesDrawn() const { return picturesDrawn_; }
  const Device& GetDevice() const { return device_; }

 private:
  // A drawable that a camera sees.
  struct Item {
    const Stage::Entry* entry;
    int sortLayer;
    int order;
    float depth;
    bool polished;
  };

  void Record(const Stage& stage);
  void RecordCamera(const Stage& stage, const Camera& camera, const Sky& sky);
  void Gather(const Stage& stage, const Camera& camera, const View& view, const MeshPainter& meshPainter);

  Device device_;
  Atlas atlas_{device_};
  DrawList list_;
  DrawList drawnList_;
  std::uint64_t drawnRevision_ = 0;
  std::uint64_t picturesDrawn_ = 0;
  std::vector<Item> opaque_;
  std::vector<Item> layered_;
  int drawCalls_ = 0;
};

}  // namespace engine
