#pragma once

#include "Engine/Core/Math.h"

namespace Kelmaro::Common {

/// The cells of a picture cut into equal columns and rows, numbered row by row from the top-left cell.
struct SpriteSheet {
    SpriteSheet(int columns, int rows)
        : columns(std::max(columns, 1)),
          rows(std::max(rows, 1)),
          cellSize(1.0f / static_cast<float>(this->columns), 1.0f / static_cast<float>(this->rows)) {}

    int cellCount() const { return columns * rows; }

    /// In fractions of the picture, from its lower left corner, as texture coordinates run.
    Engine::Rect Cell(int index) const {
        const int column = index % columns;
        const int row = index / columns;
        return {cellSize.x * static_cast<float>(column), 1 - cellSize.y - cellSize.y * static_cast<float>(row),
                cellSize.x, cellSize.y};
    }

    int columns;
    int rows;
    Engine::Vector2 cellSize;
};

} // namespace Kelmaro::Common
