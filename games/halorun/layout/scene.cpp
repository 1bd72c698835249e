/*
 * Builds the whole scene in code and links its parts. The managers, sky and plate come first, then
 * the board with its nine dots, the camera, the run and the screens. The plate and the dots share
 * one centre, spacing and cell table, so the traced lines pass through the sockets. DotManager and
 * GameManager end up holding each other, because each polls flags that the other raises.
 */
#include "games/halorun/layout/scene.h"

#include "engine/animation/tween.h"
#include "engine/effects/particles.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "games/halorun/layout/screens.h"
#include "games/halorun/layout/templates.h"
#include "games/halorun/layout/tuning.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/look/icons.h"

namespace HaloRun::layout {

using namespace engine;

namespace {

// The camera therefore shows 11 units from top to bottom.
constexpr float kHalfHeight = 5.5f;
constexpr Sky kMidnight{Color::Hex(0x0B1030), Color::Hex(0x2B2A6E), Color::Hex(0x15204D)};
constexpr Color kIce = Color::Hex(0x7FE7FF);
constexpr Vec2 kPlateSize{5.6f};
constexpr float kPlateCorner = 0.9f;
constexpr Vec2 kSocketSize{1.64f};
constexpr Vec2 kPlanetPlace{-2.3f, -4.42f};
constexpr Vec2 kPlanetSize{1.1f, 0.7f};
constexpr float kShakeAmount = 0.08f;
constexpr int kSkyOrder = -3;
constexpr int kBoardOrder = -1;

// The grid's cells in the order of the dots.
constexpr std::array<Vec2, 9> kSnake{{{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {0, 0}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

// The position is relative to the parent. The sprite is returned so that callers can go on to turn
// or animate its owner.
Sprite& Shape(Object& parent, std::string name, Vec2 position, Vec2 size, const Paint& paint, int order = kBoardOrder) {
  Sprite& sprite = parent.NewChild(std::move(name), {position, 0}).Add<Sprite>(paint, size);
  sprite.order = order;
  return sprite;
}

void NightSky() {
  Object& sky = NewObject("Sky");
  // Prewarming fills the sky from the first frame. At 22 stars a second and a mean life of 4.5
  // seconds, about 99 are present at once. Each fades in to 0.8 at mid-life and out again, which
  // makes it twinkle.
  const ParticleStyle stars{.art = Art::Load(hub::look::icon::kSparkle),
                            .palette = {kWhite, kIce, Color::Hex(0xB48CFF)},
                            .rate = 22,
                            .loops = true,
                            .prewarm = true,
                            .shape = ParticleStyle::Shape::Box,
                            .box = {6.4f, 14, 0},
                            .lifetime = {3, 6},
                            .speed = {0.01f, 0.05f},
                            .size = {0.05f, 0.18f},
                            .alphaOverLife = {{0, 0}, {0.5f, 0.8f}, {1, 0}}};
  sky.Add<Particles>(stars).order = kSkyOrder;
  const Paint planet{.art = Art::Load("halorun/planet"), .color = kWhite.WithAlpha(0.55f)};
  Shape(sky, "Planet", kPlanetPlace, kPlanetSize, planet, kSkyOrder);
}

// A plate with the eight lines traced on it.
void Plate() {
  Object& plate = NewObject("Plate", {tuning::kBoardCenter, 0});
  Shape(plate, "Glass", {0, 0}, kPlateSize, {.color = Color::Hex(0x0C1436), .cornerRadius = kPlateCorner});
  const Paint rim{.color = kIce.WithAlpha(0.7f),
                  .bottomColor = Color::Hex(0x9A5CFF),
                  .cornerRadius = kPlateCorner,
                  .stroke = 0.035f};
  Shape(plate, "Rim", {0, 0}, kPlateSize, rim);

  // The traces come from the same table that judges the matches, so the two cannot disagree. For
  // 0-4-8 the cells run from (-1, 1) to (1, -1): the span is (2, -2) spacings, about 2.83 long,
  // centred on dot 4. A row or column is 2 spacings long.
  for (const auto& line : DotManager::kLines) {
    const Vec2 span = (kSnake[line[2]] - kSnake[line[0]]) * tuning::kDotSpacing;
    const Vec2 middle = kSnake[line[1]] * tuning::kDotSpacing;
    Shape(plate, "Trace", middle, {glm::length(span), 0.04f}, {.color = Color::Hex(0x2A3C7A)})
        .Owner()
        .SetAngle(Heading(span));
  }
}

// A cell of (1, 0) lands one spacing to the right of the board's centre.
DotController& Dot(Object& board, Vec2 cell) {
  Object& dot = board.NewChild("Dot", {tuning::kBoardCenter + cell * tuning::kDotSpacing, 0});
  dot.Add<Sprite>(Paint{.art = Art::Load("halorun/socket")}, kSocketSize).order = kBoardOrder;
  return dot.Add<DotController>();
}

// The dock shrinks away when no piece will come to it again.
class Dock : public Component {
  static constexpr float kShrinkSeconds = 0.4f;

  // Listening to the state change means GameManager needs no link to the dock.
  void OnWake() override { Subscribe(GameManager::GameStateChanged, &Dock::OnStateChanged); }
  void OnStateChanged(kits::GameState state, kits::GameState /*oldState*/) {
    if (state == kits::GameState::GameOver) ScaleTo(Owner(), Vec3(0), kShrinkSeconds).Ease(Ease::InBack);
  }
};

// Where the piece waits, in a slowly turning dashed circle.
Object& Holder() {
  constexpr float kSecondsPerTurn = 30;
  const Paint dashes{.art = Art::Load("halorun/dock"), .color = kIce.WithAlpha(0.6f)};
  // The dock and the holder are separate objects in the same place. The holder follows the finger
  // while the dock stays, and the dock's turning does not spin the rings.
  Sprite& dock = Shape(NewObject("Home"), "Dock", tuning::kHome, Vec2(1.95f), dashes);
  // That is 12 degrees a second. Linear easing keeps the speed even where one turn runs into the
  // next.
  TurnBy(dock.Owner(), {0, 0, -360}, kSecondsPerTurn).Ease(Ease::Linear).Repeat();
  dock.Owner().Add<Dock>();
  return NewObject("RandomPoint", {tuning::kHome, 0});
}

void Managers() {
  NewObject("CoinManager").Add<CoinManager>().initialCoins = tuning::kInitialCoins;
  NewObject("ScoreManager").Add<ScoreManager>();

  Object& object = NewObject("SoundManager");
  object.Add<Speaker>();
  SoundManager& sounds = object.Add<SoundManager>();
  sounds.button.clip = Sound::Load("halorun/button");
  sounds.lineDestroy.clip = Sound::Load("halorun/line_destroy");
  sounds.dropRing.clip = Sound::Load("halorun/drop_ring");
  sounds.gameOver.clip = Sound::Load("halorun/game_over");
  // Muting turns both conditions false, while switching off the music affects only the first.
  hub::LinkMusicSwitch([] { return !SoundManager::IsMuted() && !SoundManager::IsMusicOff(); },
                       [] { return !SoundManager::IsMuted(); });
}

CameraController& View() {
  // GameManager holds a dragged piece one unit in front of this, at z = -9.
  Object& view = NewObject("Camera", {0, 0, -10});
  Camera& camera = view.Add<Camera>();
  camera.halfHeight = kHalfHeight;
  camera.keepsWidth = true;
  camera.sky = kMidnight;
  CameraController& shake = view.Add<CameraController>();
  shake.shakeAmount = kShakeAmount;
  return shake;
}

GameManager& Run() {
  GameManager& game = NewObject("GameManager").Add<GameManager>();
  // GameManager takes the holder's position as the piece's home in OnStart, so the holder is
  // created in its final place.
  game.randomPoint = Holder();
  game.bigRing = RingTemplate(RingType::BIG_RING);
  game.normalRing = RingTemplate(RingType::NORMAL_RING);
  game.smallRing = RingTemplate(RingType::SMALL_RING);
  game.ringExplode = RingBurst;
  game.comboExplode = ComboBurst;
  game.line = Beam;
  game.ringColors.assign(tuning::kRingColors.begin(), tuning::kRingColors.end());
  return game;
}

}  // namespace

void BuildScene() {
  Managers();
  NightSky();
  Plate();

  DotManager& board = NewObject("Board").Add<DotManager>();
  // The index is the dot's number in kLines and in the table of lines through each dot, so the
  // order matters. The middle row runs backwards: dot 3 is at cell (1, 0), on the right. All nine
  // must be set before the board's OnWake, which visits each of them.
  for (std::size_t i = 0; i < kSnake.size(); ++i) board.dots[i] = Dot(board.Owner(), kSnake[i]);
  board.cameraControler = View();
  // Despite its name this is a time in seconds: the life of a vanishing ring and of a beam, and
  // the wait before the board is checked again.
  board.bigRingScale = tuning::kVanishSeconds;
  board.comboText = tuning::kComboTextSeconds;

  GameManager& game = Run();
  game.dotManager = board;
  board.gameManager = game;
  // One set of screens serves both the board and the run.
  board.uIManager = game.uIManager = Screens(game);
}

}  // namespace HaloRun::layout
