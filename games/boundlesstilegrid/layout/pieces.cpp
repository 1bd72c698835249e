/*
 * Builds the objects that the board spawns: background cells, tiles and pieces. A piece starts as
 * a text of rows, which CellsOf turns into sorted cells; PieceTemplate derives the size from them
 * and adds one child per cell. The rest of the game relies on the resulting order, in which the
 * first child stands for the lower-left corner of the bounding box.
 */
#include "games/boundlesstilegrid/layout/pieces.h"

#include "engine/physics3d/physics3d.h"
#include "engine/render/painter.h"
#include "games/boundlesstilegrid/layout/tuning.h"
#include "games/boundlesstilegrid/screens/game_scaler.h"

namespace BoundlessTileGrid::layout {

using namespace engine;

namespace {

// Lays the shine over its tile, as strong as the tile is bright.
class GlossySprite : public Sprite {
 public:
  explicit GlossySprite(Color tint) : Sprite({.art = Art::Load(kTileArt), .color = tint}, Vec2(1)) {}

  void Draw(Painter& painter) const override {
    Sprite::Draw(painter);
    painter.Fill(Rect::Around(Vec2(0), size),
                 {.art = gloss_, .color = kWhite.WithAlpha(color.a * color.ToHsv().value)});
  }

 private:
  Art gloss_ = Art::Load(kGlossArt);
};

}  // namespace

// For "#./##" the reading starts at (0, 1), one row up for the one slash, and yields (0, 1), (0,
// 0) and (1, 0). Sorting puts (0, 0) first.
std::vector<Cell> CellsOf(std::string_view rows) {
  std::vector<Cell> cells;
  Cell at{0, std::ranges::count(rows, '/')};
  for (const char mark : rows) {
    if (mark == '#') cells.push_back(at);
    at = mark == '/' ? Cell(0, at.y - 1) : at + Cell(1, 0);
  }
  std::ranges::sort(cells, {}, [](Cell cell) { return std::pair(cell.x, cell.y); });
  return cells;
}

Sprite& BackgroundCell(Object& object) {
  object.name = "Board tile";
  return object.Add<Sprite>(Paint{.color = tuning::kCellColor, .cornerRadius = 0.15f}, Vec2(0.97f));
}

BlockTile& Tile(Object& object, Color color) {
  object.name = Block::kTileName;
  object.Add<GlossySprite>(color);
  object.Add<BlockFadeAnimation>();
  object.Add<BlockDestroyAnimation>();
  // Given here and not on waking, which under the hidden board would come after an unfit piece has been dimmed.
  BlockTile& tile = object.Add<BlockTile>();
  tile.defaultColor = color;
  return tile;
}

// Returns a builder that runs anew for each spawn and carries the index along by value.
Template<Block> PieceTemplate(int index) {
  return [index](Object& object) -> Block& {
    object.name = "Block";
    object.tag = Block::kTag;
    object.SetLocalScale(GameScaler::SCALED_BLOCK_SCALE);
    object.Add<Collider3D>(shape3d::Box{tuning::kGrabSize, {-0.5f, -0.5f, 0}});
    object.Add<BlockMovingAnimation>();
    object.Add<BlockScaleAnimation>();

    Block& piece = object.Add<Block>();
    piece.prefabIndex = index;
    piece.defaultColor = Color::Hex(tuning::kShapes[index].color);
    const std::vector<Cell> cells = CellsOf(tuning::kShapes[index].rows);
    // A cell's far edge is one past its number, so cell (2, 1) calls for a size of at least (3,
    // 2).
    for (const Cell cell : cells) piece.size = glm::max(piece.size, Vec2(cell + 1));

    const auto addChild = [&](Cell cell) -> Object& {
      piece.structure.push_back(cell);
      // Children are placed around the centre of the box: in a size of (2, 1), cell (0, 0) lies at
      // (-1, -0.5). BlockPosition adds the same half size back.
      return object.NewChild("Marker", {Vec2(cell) - piece.size / 2.f, 0});
    };
    // The rows "##/.#" leave the corner empty, and their first cell is (0, 1). Without a marker,
    // each square would be measured from there and land one row off.
    if (cells.front() != Cell(0)) addChild(Cell(0));
    for (const Cell cell : cells) Tile(addChild(cell), piece.defaultColor);
    return piece;
  };
}

}  // namespace BoundlessTileGrid::layout
