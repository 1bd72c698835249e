/*
 * Draws what lies behind the dice: the camera's view, a checked cloth with drifting ghosts, and
 * the tray. Table needs nothing and serves both scenes, while Tray takes its size and hollows from
 * a grid that must already have its measurements. Depth comes from the order values, and from the
 * sequence of creation where those are equal.
 */
#include "games/pipmeld/layout/table.h"

#include "engine/effects/particles.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace PipMeld::layout {

using namespace engine;

namespace {

// The board sits low, under the score and within reach of a thumb.
constexpr Vec3 kCameraPosition{0, 0.82f, -10};
// Around a camera height of 0.82 this shows heights from -4.48 to 6.12, so a board from -3 to 3
// leaves more room above than below.
constexpr float kHalfHeight = 5.3f;
constexpr Sky kCream{Color::Hex(0xFFF6E4), Color::Hex(0xFFC9A3), Color::Hex(0xFFE8CC)};

constexpr float kCheckSize = 1.2f;
// Repeats of the pattern, not units: 5 by 12 of them at 1.2 cover 6 by 14.4, and equal steps both
// ways keep the checks square.
constexpr Vec2 kCheckCount{5, 12};
constexpr Color kCheckColor = Color::Hex(0xFF9F7A, 0.16f);

constexpr Color kWood = Color::Hex(0xD98A57);
constexpr Color kFelt = Color::Hex(0xFFF3DF);
constexpr Color kHollow = Color::Hex(0xF3DCBC);
constexpr Color kShade = Color::Hex(0x7A2A10, 0.2f);
constexpr float kFeltMargin = 0.09f;
constexpr float kRim = 0.15f;
constexpr float kTrayLip = 0.12f;
constexpr float kHollowShare = 0.84f;

// Earlier ones lie under later ones of the same order.
void Flat(Object& parent, std::string name, Vec2 position, Vec2 size, const Paint& paint, int order) {
  parent.NewChild(std::move(name), {position, 0}).Add<Sprite>(paint, size).order = order;
}

// At a rate of 1.1 and lifetimes of 9 to 12, about a dozen ghosts are adrift at once. They fade in
// over the first fifth of their life and out over the last, so none appears or vanishes abruptly.
void DriftingDice(Object& cloth) {
  const ParticleStyle ghosts{.art = Art::Load("pipmeld/ghost"),
                             .color = kWhite.WithAlpha(0.75f),
                             .rate = 1.1f,
                             .loops = true,
                             .prewarm = true,
                             .shape = ParticleStyle::Shape::Box,
                             .box = {6, 13, 0},
                             .lifetime = {9, 12},
                             .speed = {0.08f, 0.2f},
                             .size = {0.4f, 0.8f},
                             .angle = {0, 360},
                             .spin = {-14, 14},
                             .alphaOverLife = {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}};
  cloth.NewChild("DriftingDice").Add<Particles>(ghosts).order = kClothOrder + 1;
}

}  // namespace

void Table() {
  Camera& camera = NewObject("Camera", kCameraPosition).Add<Camera>();
  camera.halfHeight = kHalfHeight;
  camera.keepsWidth = true;
  camera.sky = kCream;

  // Centred on the camera's height rather than the board's, so that the cloth fills the view
  // evenly.
  Object& cloth = NewObject("Cloth", {0, kCameraPosition.y, 0});
  const Paint checks{.art = Art::Load("pipmeld/gingham"), .color = kCheckColor, .repeat = kCheckCount};
  Flat(cloth, "Gingham", {0, 0}, kCheckCount * kCheckSize, checks, kClothOrder);
  DriftingDice(cloth);
}

void Tray(const IGameGrid& grid) {
  Object& tray = NewObject("Tray");
  // Five by six cells of size 1 give a felt of 5.18 by 6.18 and, below, a frame of 5.48 by 6.6.
  const Vec2 felt = Vec2(grid.Width(), grid.Height()) * grid.CellSize() + 2 * kFeltMargin;
  const Vec2 frame = felt + 2 * kRim + Vec2(0, kTrayLip);
  // For that frame the shadow is centred at -2.95 and ends at -3.45, which is 0.09 below the
  // frame's lower edge at -3.36.
  const Vec2 underRim{0, -frame.y / 2 + 0.35f};

  Flat(tray, "Shadow", underRim, {frame.x, 1}, {.color = kShade, .cornerRadius = 0.5f, .softness = 0.2f}, kTrayOrder);
  // Moving the frame down by half the lip keeps the rim at 0.15 above the felt and puts the whole
  // extra 0.12 below it.
  Flat(tray, "Frame", {0, -kTrayLip / 2}, frame, {.color = kWood, .cornerRadius = 0.42f, .lip = kTrayLip}, kTrayOrder);
  Flat(tray, "Felt", {0, 0}, felt, {.color = kFelt, .cornerRadius = 0.28f}, kTrayOrder);
  for (const Vec3 cell : grid.AllPositions()) {
    const Vec2 size(grid.CellSize() * kHollowShare);
    Flat(tray, "Hollow", cell, size, {.color = kHollow, .cornerRadius = 0.2f}, kTrayOrder);
  }
}

}  // namespace PipMeld::layout
