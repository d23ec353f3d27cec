#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Engine {
class Material;
}

namespace Pellu::Scripts {

/// Shows the cells of a sprite sheet one after another on a material, on the clock of the level, round and round.
class SpriteAnimation final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;

    /// Columns and rows of the sheet.
    int uvTieX = 1;
    int uvTieY = 1;
    float fps = 10;
    Engine::Ref<Engine::Material> material;
    int startingFrame = 0;

private:
    void Start() override;
    void Update() override;

    Engine::Vector2 _size;
    int _lastIndex = -1;
};

} // namespace Pellu::Scripts
