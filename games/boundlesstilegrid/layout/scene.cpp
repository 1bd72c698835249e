/*
 * Puts the whole scene together in code: camera and backdrop, sounds, board, screens and saved
 * progress. Board gathers the managers on one object, because they look each other up there, and
 * hands them the templates and colours they spawn with. It returns the hidden game object, which
 * goes to Screens together with the audio.
 */
#include "games/boundlesstilegrid/layout/scene.h"

#include "engine/effects/particles.h"
#include "engine/render/camera.h"
#include "games/boundlesstilegrid/board/destroy_manager.h"
#include "games/boundlesstilegrid/board/input_manager.h"
#include "games/boundlesstilegrid/layout/pieces.h"
#include "games/boundlesstilegrid/layout/screens.h"
#include "games/boundlesstilegrid/layout/tuning.h"
#include "games/boundlesstilegrid/progress_manager.h"
#include "hub/core/layout/game_pieces.h"
#include "hub/look/icons.h"

namespace BoundlessTileGrid::layout {

using namespace engine;

namespace {

constexpr Sky kNavy{Color::Hex(0x1F4487), Color::Hex(0x0A122B), Color::Hex(0x14275A)};
// Cells are centred on 0 to 9, so the middle of the board is 4.5.
constexpr Vec2 kBoardCenter{4.5f};
// The ten cells span 10 units, which leaves a margin of 0.15 on each side.
constexpr Vec2 kWellSize{10.3f};
constexpr Color kWellColor = Color::Hex(0x0A1330);
constexpr Color kRimColor = Color::Hex(0x3561B3);
constexpr float kRim = 0.08f;

void Backdrop() {
  Camera& camera = NewObject("Camera", tuning::kCameraPosition).Add<Camera>();
  camera.sky = kNavy;

  // With one piece born a second and lives of 10 to 14, about a dozen drift at a time. Each fades
  // in and out over a fifth of its life, so none pops into view.
  const ParticleStyle drift{.art = Art::Load("boundlesstilegrid/ghost"),
                            .color = Color::Hex(0x7FB4FF, 0.13f),
                            .rate = 1,
                            .loops = true,
                            .prewarm = true,
                            .shape = ParticleStyle::Shape::Box,
                            .box = {11, 24, 0},
                            .lifetime = {10, 14},
                            .speed = {0.1f, 0.3f},
                            .size = {0.8f, 1.9f},
                            .angle = {0, 360},
                            .spin = {-10, 10},
                            .alphaOverLife = {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}}};
  NewObject("DriftingPieces", {Vec2(tuning::kCameraPosition), 0}).Add<Particles>(drift).order = -2;
}

void Well(Object& game) {
  Object& well = game.NewChild("Well", {kBoardCenter, 1});
  well.Add<Sprite>(Paint{.color = kWellColor, .cornerRadius = 0.3f}, kWellSize);
  const Paint rim{.color = kRimColor, .bottomColor = kRimColor.Darker(0.35f), .cornerRadius = 0.36f, .stroke = kRim};
  // Comes to 10.42 across, 0.06 beyond the well on each side.
  well.Add<Sprite>(rim, kWellSize + 1.5f * kRim);
}

// Takes the tile's colour at the moment its wave arrives, and plays at the tile's place in the
// world.
void Sparkle(Sprite& tile) {
  const ParticleStyle sparks{.art = Art::Load(hub::look::icon::kSparkle),
                             .palette = {tile.color, kWhite},
                             .burst = 3,
                             .duration = 0,
                             .shape = ParticleStyle::Shape::Circle,
                             .radius = 0.2f,
                             .lifetime = {0.35f, 0.65f},
                             .speed = {1.5f, 4.5f},
                             .size = {0.35f, 0.7f},
                             .drag = 3,
                             .sizeOverLife = {{0.4f, 1}, {1, 0}}};
  PlayParticles(sparks, tile.Owner().Position(), 1);
}

Object& Board() {
  Object& game = NewObject("Game");
  // Hidden before it gets any children, so that the board and the pieces spawned under it do not
  // wake yet. The managers sit on an object of their own, outside it.
  game.SetActive(false);
  Well(game);

  Object& managers = NewObject("BoardManager");
  managers.Add<GameScaler>().trayLift = tuning::kTrayLift;
  BoardManager& board = managers.Add<BoardManager>();
  board.gameTransform = game;
  board.boardTransform = game.NewChild("Board");
  board.boardColor = tuning::kCellColor;
  board.highlightColor = tuning::kHighlightColor;
  board.boardTilePrefab = BackgroundCell;
  board.blockTilePrefab = [](Object& object) -> BlockTile& { return Tile(object, kWhite); };
  // A template's place in the array is also its index into the shapes, so a piece's prefabIndex is
  // enough to spawn the same piece again.
  for (int i = 0; i < BoardManager::BLOCK_PREFABS_AMOUNT; ++i) board.blockPrefabs[i] = PieceTemplate(i);

  // DestroyManager finds the board through its own object, and CheckBoard finds DestroyManager the
  // same way, so both must stay on this one.
  managers.Add<DestroyManager>().tileCleared.Add(board, Sparkle);
  managers.Add<InputManager>();
  return game;
}

// Adds a further speaker to the same object at each call, so each sound has its own.
Speaker& Source(Object& object, std::string_view name) {
  Speaker& speaker = object.Add<Speaker>();
  speaker.sound = Sound::Load(fmt::format("boundlesstilegrid/{}", name));
  return speaker;
}

AudioManager& Sounds() {
  Object& object = NewObject("AudioManager");
  AudioManager& audio = object.Add<AudioManager>();
  audio.backgroundMusic = Source(object, "music");
  audio.backgroundMusic->loops = audio.backgroundMusic->playsOnEnable = true;
  // Silent until the saved settings are restored.
  audio.backgroundMusic->muted = true;
  audio.blockSound = Source(object, "drop");
  audio.destroySound = Source(object, "clear");

  // The switch asks whether music is on, while the setting says whether it is muted, hence the
  // negation. The manager is looked up at each call and not captured.
  hub::LinkMusicSwitch([] { return !AudioManager::ins->GetAudioMutes().music; }, AreEffectsOn);
  return audio;
}

}  // namespace

// The sounds come before the screens, which take the audio manager. ProgressManager is added last,
// when the board, the screens and the sounds exist.
void BuildScene() {
  Backdrop();
  AudioManager& audio = Sounds();
  Screens(Board(), audio);
  NewObject("ProgressManager").Add<ProgressManager>();
}

}  // namespace BoundlessTileGrid::layout
