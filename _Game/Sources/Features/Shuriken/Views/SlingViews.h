#pragma once

#include "Engine/Core/Curves.h"
#include "Engine/Injection/Injected.h"
#include "Engine/Scene/Behaviour.h"
#include "_Game/Sources/Generated/Events/Interfaces/IAnyCombatClockListener.h"
#include "_Game/Sources/Generated/Game/GameEntity.h"

#include <vector>

class Contexts;

namespace Engine {
class LineRenderer;
class SpriteRenderer;
class TextRenderer;
} // namespace Engine

namespace Kelmaro {

class ShurikenConfig;

/// Draws the path that the held shuriken would fly if the finger let go now, up to the first wall it would meet.
class AimingLineRenderer final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    /// The line's colours along its whole length.
    Engine::Gradient lineGradient;

    /// The preview's lines, in child order.
    const std::vector<Engine::Ref<Engine::LineRenderer>>& lines() const { return _lines; }

private:
    void FixedUpdate() override;
    void Colour();

    Engine::Injected<Contexts> _contexts{this};
    Engine::Injected<ShurikenConfig> _config{this};
    std::vector<Engine::Ref<Engine::LineRenderer>> _lines;
    Engine::Vector2 _direction;
    Engine::Vector2 _velocity;
};

/// Draws the sling's band from the sling toward the pulled shuriken, changing colour as the pull grows.
class SlingShurikenLineRenderer final : public Engine::Behaviour {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    int pointCount = 10;
    /// The band's middle colour by pull length in world units.
    Engine::Gradient middleColorChange;

private:
    void Update() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Ref<Engine::LineRenderer> _line;
};

/// Shows the sling's picture only while the sling waits for a throw.
class SlingView final : public Engine::Behaviour, public IAnyCombatClockListener {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void OnAnyCombatClock(GameEntity entity, const CombatClockState& current,
                          const CombatClockState& previous) override;

    Engine::Ref<Engine::SpriteRenderer> SlingRenderer;

private:
    void OnDestroy() override;

    Engine::Injected<Contexts> _contexts{this};
    GameEntity _listener;
};

/// Shows how many shurikens the sling has left.
class SlingAmmoView final : public Engine::Behaviour {
public:
    void Init() override;

private:
    void Update() override;

    Engine::Injected<Contexts> _contexts{this};
    Engine::Ref<Engine::TextRenderer> _text;
};

} // namespace Kelmaro
