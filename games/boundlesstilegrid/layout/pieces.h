#pragma once

#include "engine/scene/spawn.h"
#include "games/boundlesstilegrid/board/block.h"

namespace BoundlessTileGrid::layout {

inline constexpr char kTileArt[] = "boundlesstilegrid/tile";
inline constexpr char kGlossArt[] = "boundlesstilegrid/gloss";

engine::Sprite& BackgroundCell(engine::Object& object);
BlockTile& Tile(engine::Object& object, engine::Color color);
engine::Template<Block> PieceTemplate(int index);

// The tiles of rows such as "#./##", column by column from the bottom left.
std::vector<Cell> CellsOf(std::string_view rows);

}  // namespace BoundlessTileGrid::layout
