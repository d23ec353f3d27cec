/*
 * Draws the sling's aiming preview, band, picture and ammunition count from the state in the
 * contexts. The preview is rebuilt at each physics step by walking the throw forward in the same
 * step size, while the band and the count are refreshed each frame. The picture instead waits for
 * clock events through a listener entity. The views write only to their own renderers, and do not
 * move the shuriken or change the sling's pull.
 */
#include "_Game/Sources/Features/Shuriken/Views/SlingViews.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Text/TextRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "_Game/Sources/Features/CombatClock/Components/CombatClockComponents.h"
#include "_Game/Sources/Features/GameState/Components/GameStateComponents.h"
#include "_Game/Sources/Features/Physics/Components/PhysicsComponents.h"
#include "_Game/Sources/Features/SceneObjects/Components/SceneObjectComponents.h"
#include "_Game/Sources/Features/Shuriken/Components/ShurikenComponents.h"
#include "_Game/Sources/Features/Shuriken/Config/ShurikenConfig.h"
#include "_Game/Sources/Generated/Contexts.h"
#include "_Game/Sources/Generated/Game/GameContext.h"
#include "_Game/Sources/Generated/Input/InputContext.h"
#include "_Game/Sources/Generated/Meta/MetaContext.h"

#include <algorithm>
#include <fmt/format.h>

namespace Kelmaro {

namespace {

// Below this length a pull has no usable direction, and dividing by it could give infinite or
// undefined numbers.
constexpr float ShortestPull = 0.00001f;

Engine::Vector3 Flat(Engine::Vector2 point) {
    return {point.x, point.y, 0};
}

// Sums the distances between neighbouring points; an empty line or a single point gives 0.
float PolylineLength(const Engine::LineRenderer& line) {
    float length = 0;
    for (size_t i = 1; i < line.positions.size(); ++i) {
        length += glm::distance(line.positions[i - 1], line.positions[i]);
    }
    return length;
}

// Alpha has its own keys in a gradient, so the transparency of both colours is copied there as
// well.
Engine::Gradient TwoKeys(Engine::Color start, Engine::Color end) {
    Engine::Gradient gradient;
    gradient.colorKeys = {{start, 0}, {end, 1}};
    gradient.alphaKeys = {{start.a, 0}, {end.a, 1}};
    return gradient;
}

} // namespace

void AimingLineRenderer::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("lineGradient", lineGradient).Tooltip("Colours from the shuriken to the end of the preview.");
}

void AimingLineRenderer::Init() {
    // Inactive children count too, so a line that is switched off at this moment is still found.
    _lines = GetComponentsInChildren<Engine::LineRenderer>(Engine::Search::IncludeInactive);
}

// Starts from cleared, disabled lines, so leaving early for want of a pull or a held shuriken also
// removes the old preview.
void AimingLineRenderer::FixedUpdate() {
    for (const Engine::Ref<Engine::LineRenderer>& line : _lines) {
        line->positions.clear();
        line->enabled(false);
    }
    GameContext& game = _contexts->game();
    InputContext& input = _contexts->input();
    const GameEntity held = game.grabbedEntity();
    if (!input.hasSlingVector() || held.IsNull() || !held.hasTransform() || _lines.empty()) {
        return;
    }
    const Engine::Vector3 pull = input.slingVector().value;
    const Engine::Vector2 pull2(pull.x, pull.y);
    const float pullLength = glm::length(pull2);
    const Engine::Vector2 unit = pullLength > ShortestPull ? pull2 / pullLength : Engine::Vector2{};
    // Speed grows linearly with the pull up to the limit: with a limit of 2, a pull of 1 gives
    // strength 0.5 and half of moveSpeed, and a pull of 3 still gives 1. The minus sign in the
    // next line sends the throw opposite to the pull.
    const float strength = std::clamp(pullLength / _config->maxAimDistance, 0.0f, 1.0f);
    _direction = -unit * strength;
    _velocity = _direction * _config->moveSpeed;

    const Engine::Vector3 start = held.transform().instance->position();
    const Engine::Vector2 p0(start.x, start.y);
    Engine::LineRenderer& line = *_lines.front();
    line.positions.push_back(Flat(p0));
    line.enabled(true);

    // The cast needs a radius, so with another kind of collider, or none, the line keeps just its
    // starting point.
    const Engine::Ref<Engine::CircleCollider2D> circle =
        held.hasCollider2D() ? held.collider2D().value.As<Engine::CircleCollider2D>() : nullptr;
    if (_config->aimingLineDistance > 0 && circle) {
        // The absolute value keeps a mirrored object from giving a negative radius. A radius of
        // 0.5 at scale (2, -3) becomes 1.5, by the larger axis.
        const Engine::Vector3 scale = glm::abs(circle->transform()->lossyScale());
        const float radius = circle->radius() * std::max(scale.x, scale.y);
        const float gravityScale = held.hasRigidbody2D() ? held.rigidbody2D().value->gravityScale() : 1;
        const float gravity = Engine::Physics2D::gravity().y * gravityScale;
        const float step = Engine::Time::fixedDeltaTime();
        Engine::Vector2 origin = p0;
        Engine::Vector2 current = p0;
        Engine::Vector2 velocity = _velocity;
        float length = 0;
        do {
            // Each pass tests the segment drawn by the pass before, so the one that meets a wall is still drawn.
            if (Engine::Physics2D::CircleCast(origin, radius, velocity, glm::distance(origin, current),
                                              _config->aimingLineHitMask)) {
                return;
            }
            // Velocity changes before position, and the next pass casts along this same velocity,
            // so the cast follows the segment just added. With gravity -10 and a step of 0.02, the
            // vertical speed drops by 0.2 each pass.
            velocity.y += gravity * step;
            if (velocity == Engine::Vector2{}) {
                // A throw without speed under no gravity goes nowhere, and the walk would never end.
                break;
            }
            const Engine::Vector2 next = current + velocity * step;
            line.positions.push_back(Flat(next));
            // Length is added after the point, so the path may pass the limit by part of a step:
            // segments of 0.2 and a limit of 0.9 give five segments, 1.0 in all.
            length += glm::length(velocity * step);
            origin = current;
            current = next;
        } while (length < _config->aimingLineDistance);
    }
    Colour();
}

// Spreads one gradient over the enabled lines as if they were joined, in two passes: the first
// finds the total length, the second gives each line its share. Lines of length 3 and 1 would take
// 0 to 0.75 and 0.75 to 1. FixedUpdate enables only the front line, which therefore takes the
// whole range.
void AimingLineRenderer::Colour() {
    float total = 0;
    for (const Engine::Ref<Engine::LineRenderer>& line : _lines) {
        if (!line->enabled()) {
            break;
        }
        total += PolylineLength(*line);
    }
    float walked = 0;
    for (const Engine::Ref<Engine::LineRenderer>& line : _lines) {
        if (!line->enabled()) {
            break;
        }
        // A total of 0, as with a single point, would divide by zero, so the gradient's first
        // colour is used.
        const Engine::Color start = lineGradient.Evaluate(total > 0 ? walked / total : 0);
        walked += PolylineLength(*line);
        const Engine::Color end = lineGradient.Evaluate(total > 0 ? walked / total : 0);
        line->colorGradient = TwoKeys(start, end);
    }
}

void SlingShurikenLineRenderer::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("pointCount", pointCount).AtLeast(1);
    fields.Add("middleColorChange", middleColorChange).Tooltip("The middle colour by pull length in world units.");
}

void SlingShurikenLineRenderer::Init() {
    _line = GetComponent<Engine::LineRenderer>();
}

void SlingShurikenLineRenderer::Update() {
    if (!_line) {
        return;
    }
    InputContext& input = _contexts->input();
    const GameEntity anchor = _contexts->game().shurikenSpawnPointEntity();
    if (!input.hasSlingVector() || anchor.IsNull() || !anchor.hasTransform()) {
        // Without a pull or an anchor the band disappears instead of keeping its last shape.
        _line->positions.clear();
        return;
    }
    const Engine::Vector3 pull = input.slingVector().value;
    // Key 1 is the middle colour, so a gradient with fewer than two keys is left as it is.
    if (_line->colorGradient.colorKeys.size() > 1) {
        _line->colorGradient.colorKeys[1].color = middleColorChange.Evaluate(glm::length(pull));
    }
    const Engine::Vector3 own = transform()->position();
    const Engine::Vector3 end = anchor.transform().instance->position() + pull;
    _line->positions.resize(static_cast<size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) {
        // Points are evenly spaced from this object toward the tip of the pull. With 10 points the
        // fractions run from 0 to 0.9.
        _line->positions[static_cast<size_t>(i)] =
            own + (end - own) * (static_cast<float>(i) / static_cast<float>(pointCount));
    }
}

void SlingView::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("SlingRenderer", SlingRenderer).Required();
}

void SlingView::Init() {
    // The clock event is heard through an entity of its own, so the view does not depend on which
    // entity holds the clock.
    _listener = _contexts->game().CreateEntity();
    _listener.AddAnyCombatClockListener(Engine::Ref<IAnyCombatClockListener>(this));
}

void SlingView::OnAnyCombatClock(GameEntity /*entity*/, const CombatClockState& current,
                                 const CombatClockState& /*previous*/) {
    if (SlingRenderer) {
        SlingRenderer->enabled(current == CombatClockState::ShurikenSpin);
    }
}

void SlingView::OnDestroy() {
    // The entity may already be gone, or its listener removed, by the time the view is destroyed.
    if (_listener.isEnabled() && _listener.hasAnyCombatClockListener()) {
        _listener.RemoveAnyCombatClockListener(Engine::Ref<IAnyCombatClockListener>(this));
    }
}

void SlingAmmoView::Init() {
    _text = GetComponent<Engine::TextRenderer>();
}

// Outside gameplay, or without a count, the text keeps its last value.
void SlingAmmoView::Update() {
    MetaContext& meta = _contexts->meta();
    GameContext& game = _contexts->game();
    if (!_text || !meta.hasGameState() || meta.gameState().current != GameState::Gameplay || !game.hasShurikenCount()) {
        return;
    }
    // A negative count is shown as 0.
    _text->text = fmt::format("{}", std::max(game.shurikenCount().GetNotUsedAmmoCount(), 0));
}

} // namespace Kelmaro
