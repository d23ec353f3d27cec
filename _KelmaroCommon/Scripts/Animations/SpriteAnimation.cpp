/*
 * Steps a material through a sprite sheet by moving its texture offset; Start fixes the scale to
 * one cell and Update picks the cell from the level's clock.
 */
#include "_KelmaroCommon/Scripts/Animations/SpriteAnimation.h"

#include "Engine/Rendering/Material.h"
#include "_KelmaroCommon/Scripts/Animations/SpriteSheet.h"

using namespace Engine;
using Kelmaro::Common::SpriteSheet;

namespace Pellu::Scripts {

void SpriteAnimation::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("uvTieX", uvTieX).AtLeast(1).Tooltip("Columns of the sheet.");
    fields.Add("uvTieY", uvTieY).AtLeast(1).Tooltip("Rows of the sheet.");
    fields.Add("fps", fps).AtLeast(0);
    fields.Add("material", material).Required();
    fields.Add("startingFrame", startingFrame).AtLeast(0);
}

void SpriteAnimation::Start() {
    _size = SpriteSheet(uvTieX, uvTieY).cellSize;
}

void SpriteAnimation::Update() {
    const SpriteSheet sheet(uvTieX, uvTieY);
    const int passed = TruncateToInt(Time::timeSinceLevelLoad() * fps);
    const int index = startingFrame + passed % sheet.cellCount();
    // Writes to the material only when the cell changes. _lastIndex starts at -1, which no frame
    // has, so the first update always writes.
    if (index == _lastIndex || !material) {
        return;
    }
    // With 4 columns and 2 rows, index 5 is column 1 of row 1, giving offset (0.25, 0).
    material->mainTextureOffset = sheet.Cell(index).min();
    material->mainTextureScale = _size;
    _lastIndex = index;
}

} // namespace Pellu::Scripts
