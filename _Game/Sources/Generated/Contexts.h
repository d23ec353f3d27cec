#pragma once

#include <array>
#include <memory>
#include <string_view>

class GameContext;
class InputContext;
class MetaContext;

namespace Engine::Entities {
class ContextBase;
}

/// The one holder of the game's three contexts and their entity indices, shared by every feature, system and view.
class Contexts final {
public:
    /// The names under which the primary entity indices are registered.
    static constexpr std::string_view Collider = "Collider";
    static constexpr std::string_view Collider2D = "Collider2D";
    static constexpr std::string_view GameObject = "GameObject";
    static constexpr std::string_view Id = "Id";

    /// The shared holder, made on the first read after start-up or after it was set to none.
    static Contexts& sharedInstance();
    /// Replaces the shared holder. A restart sets none: the old holder is dropped as it is, without a reset.
    static void sharedInstance(std::unique_ptr<Contexts> instance);

    /// Makes the three contexts, then registers the entity indices while every context is still empty.
    Contexts();
    Contexts(const Contexts&) = delete;
    Contexts& operator=(const Contexts&) = delete;
    ~Contexts();

    GameContext& game() const;
    InputContext& input() const;
    MetaContext& meta() const;
    /// Game, Input and Meta, in this order.
    std::array<Engine::Entities::ContextBase*, 3> allContexts() const;

    /// Resets every context in the order of allContexts. A context whose entities are still retained raises an
    /// EntityError, and those after it stay as they are.
    void Reset();
    /// Registers the five primary entity indices; the constructor runs it once.
    void InitializeEntityIndices();

private:
    std::unique_ptr<GameContext> _game;
    std::unique_ptr<InputContext> _input;
    std::unique_ptr<MetaContext> _meta;
};
