#include "games/winghoop/layout/landscape.h"

#include "engine/render/camera.h"
#include "games/winghoop/ball/surroundings.h"
#include "games/winghoop/layout/style.h"
#include "games/winghoop/layout/tuning.h"

namespace winghoop {

using namespace engine;

namespace {

constexpr float kCameraZ = -10;
constexpr float kStripWidth = 10;  // a little more than the view's
constexpr int kGroundPieces = 3;
constexpr float kGroundPieceWidth = 20;
constexpr float kGroundTileWidth = 5;
constexpr float kGrassHeight = 0.4f;  // the blades above the floor

// A picture that repeats across the view and slides by more slowly the further away it is.
struct Strip {
  const char* art;
  Depth depth;
  float bottom;
  float pace;  // 1 keeps up with the hoops
};

constexpr Strip kStrips[] = {
    {"clouds", kClouds, 0.4f, 0.08f},
    {"mountains", kHills, -3.9f, 0.14f},
    {"hills_far", kHills, -4.9f, 0.3f},
    {"hills_near", kHills, -5.6f, 0.55f},
    {"cloud_bank", kGround, tuning::kCeilingY - 0.2f, 1},
};

class Parallax : public Component {
 public:
  explicit Parallax(float pace) : pace_(pace) {}

 private:
  // After the camera has moved.
  int Priority() const override { return 1; }
  void OnLateFrame() override { Get<Sprite>()->scroll.x = Wrap(Owner().Position().x * pace_ / kStripWidth, 1); }

  float pace_;
};

void Backdrop(Object& camera) {
  // Its heights are the world's.
  Object& backdrop = camera.NewChild("Backdrop", {0, -tuning::kCameraStart.y, -kCameraZ});
  NewSprite(backdrop, "sun", 5.2f, kSun, {2.7f, -1.5f});
  for (const Strip& strip : kStrips) {
    Sprite& sprite = NewSprite(backdrop, strip.art, kStripWidth, strip.depth, {0, strip.bottom});
    sprite.pivot.y = 0;
    sprite.Owner().Add<Parallax>(strip.pace);
  }
}

}  // namespace

Object& NewView() {
  Object& view = NewObject("Camera", {tuning::kCameraStart, kCameraZ});
  Camera& camera = view.Add<Camera>();
  camera.halfHeight = tuning::kCameraHalfHeight;
  camera.keepsWidth = true;
  camera.sky = Sky{.top = Color::Hex(0x4FAEF5), .bottom = Color::Hex(0xFFD98F), .middle = Color::Hex(0xCDEBF7)};
  Backdrop(view);
  return view;
}

void NewGround(Object& ball) {
  GroundLoop& loop = NewObject("Ground").Add<GroundLoop>();
  loop._player = ball;
  for (int i = 0; i < kGroundPieces; ++i) {
    Sprite& piece = NewSprite(loop.Owner(), "ground", kGroundTileWidth, kGround, {0, tuning::kFloorY + kGrassHeight});
    piece.size.x = kGroundPieceWidth;
    piece.repeat.x = kGroundPieceWidth / kGroundTileWidth;
    piece.pivot.y = 1;
    loop._renderers.emplace_back(piece);
  }
}

}  // namespace winghoop
