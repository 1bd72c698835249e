/*
 * Sets up the camera, the backdrop with its motes, the shelves under the tubes and the burst of
 * stars for a win. NewRoom comes first, because the shelves in play and WinEffect measure the view
 * through Camera::Main(). In play a component on the level's object makes the shelves when it
 * starts; the menu places its sample tubes and their shelf at once.
 */
#include "games/flaskpour/layout/room.h"

#include <set>

#include "engine/effects/particles.h"
#include "engine/render/screen.h"
#include "games/flaskpour/layout/style.h"
#include "games/flaskpour/layout/tube.h"
#include "games/flaskpour/layout/tuning.h"
#include "games/flaskpour/toolbox/fill_screen.h"
#include "hub/look/icons.h"

namespace flaskpour {

using namespace engine;

namespace {

constexpr float kMenuWidth = 9.6f;
constexpr float kShowpieceHeight = -1.5f;
constexpr float kCameraDistance = 10;
// Of the shelf's picture: the share of its height that lies above the tubes' feet.
constexpr float kShelfTop = 0.1f;

void NewShelf(float tubeHeight, float viewWidth) {
  const Art art = GameArt("shelf");
  Object& shelf = NewObject("Shelf", {0, tubeHeight - tuning::kGlassBase, 0});
  Sprite& sprite = shelf.Add<Sprite>(Paint{.art = art}, art.Size() * (viewWidth / art.Size().x));
  // Pivot y is 1 - 0.1 = 0.9, so a tenth of the picture rises above the line on which the tubes
  // stand.
  sprite.pivot = {0.5f, 1 - kShelfTop};
  sprite.order = kShelf;
}

class Shelves : public Component {
 private:
  void OnStart() override {
    // The set keeps one entry for each distinct height, so a row of five tubes gets one shelf, as
    // long as their heights are exactly equal.
    std::set<float> rows;
    for (const Handle<Holder>& tube : Get<LevelManager>()->Holders()) rows.insert(tube->OriginalPoint().y);
    for (const float height : rows) NewShelf(height, 2 * Camera::Main()->HalfView().x);
  }
};

ParticleStyle Motes() {
  return {.color = kBlush.WithAlpha(0.4f),
          .rate = 4,
          .loops = true,
          .prewarm = true,
          .shape = ParticleStyle::Shape::Box,
          .box = {12, 20, 0},
          .lifetime = {4, 7},
          .speed = {0.08f, 0.25f},
          .size = {0.05f, 0.12f},
          .alphaOverLife = {{0, 0}, {0.4f, 1}, {1, 0}}};
}

}  // namespace

Camera& NewRoom() {
  Camera& camera = NewObject("Camera", {0, 0, -kCameraDistance}).Add<Camera>();
  // Keeps the view 9.6 units wide whatever the screen's shape: at 1080 by 1920 the half height is
  // 4.8 * 1920 / 1080, about 8.53.
  camera.halfHeight = kMenuWidth / 2 * screen::Size().y / screen::Size().x;
  camera.SetBackground(kNight);

  const Art room = GameArt("room");
  Object& backdrop = NewObject("Room");
  backdrop.Add<Sprite>(Paint{.art = room}, room.Size()).order = kBackdrop;
  backdrop.Add<FillScreen>();
  NewObject("Motes").Add<Particles>(Motes()).order = kMotes;
  return camera;
}

void NewShelves(LevelManager& level) { level.Owner().Add<Shelves>(); }

void NewShowpiece() {
  const Level sample{.map = {{{2, 2, 1, 0}}, {{4, 3, 3}}, {{1, 0, 5, 4}}, {{5, 2}}, {{3, 0, 0, 1}}}};
  // Centres the row on x = 0: five tubes 1.8 apart run from -3.6 to 3.6.
  float x = -tuning::kTubeSpacing * static_cast<float>(sample.map.size() - 1) / 2;
  for (const auto& runs : sample.LiquidDataMap()) {
    Tube(NewObject("Tube", {x, kShowpieceHeight, 0})).Init(runs);
    x += tuning::kTubeSpacing;
  }
  NewShelf(kShowpieceHeight, kMenuWidth);
}

void WinEffect(Object& object) {
  // Speed, size and gravity scale with half the view's width, so the burst keeps its proportions
  // in a wider or narrower view.
  const float reach = Camera::Main()->HalfView().x;
  Particles& stars = object.Add<Particles>(ParticleStyle{
      .art = Art::Load(hub::look::icon::kStar),
      .palette = {tuning::kLiquidColors.begin(), tuning::kLiquidColors.begin() + 9},
      .burst = 70,
      .shape = ParticleStyle::Shape::Circle,
      .lifetime = {1.1f, 1.9f},
      .speed = {0.6f * reach, 3.2f * reach},
      .size = {0.05f * reach, 0.15f * reach},
      .spin = {-240, 240},
      .gravity = {0, -reach, 0},
      .drag = 2,
  });
  stars.sortLayer = Front;
  stars.order = kSparkles;
}

}  // namespace flaskpour
