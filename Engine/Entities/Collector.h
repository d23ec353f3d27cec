#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Entities/Group.h"

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Entities {

/// Gathers the entities that enter or leave some groups, each once, in order of first collection, and retains
/// them until they are cleared. Get it from the context; it collects from the moment it is made.
template <class TEntity>
class Collector {
public:
    using Trigger = std::pair<Group<TEntity>*, GroupEvent>;

    Collector() : _state(std::make_unique<State>()) {}
    explicit Collector(std::span<const Trigger> triggers) : Collector() {
        for (const Trigger& trigger : triggers) {
            _state->triggers.emplace_back(Engine::Ref<Group<TEntity>>(trigger.first), trigger.second);
        }
        Activate();
    }
    Collector(Collector&&) noexcept = default;
    Collector& operator=(Collector&& other) noexcept {
        if (this != &other) {
            if (_state) {
                Deactivate();
            }
            _state = std::move(other._state);
        }
        return *this;
    }
    ~Collector() {
        if (_state) {
            Deactivate();
        }
    }

    std::span<const TEntity> collectedEntities() const { return _state->collected; }
    int count() const { return int(_state->collected.size()); }
    bool isActive() const { return _state->active; }

    /// Releases every collected entity and forgets it.
    void ClearCollectedEntities() { _state->Clear(); }

    /// Lets the context empty this collector when it is reset; the hold ends with the collector.
    void ClearWhen(Engine::Event<>& clearing) { clearing.Add(_state.get(), &State::Clear); }

    void Activate() {
        State& state = *_state;
        if (state.active) {
            return;
        }
        state.active = true;
        for (auto& [group, event] : state.triggers) {
            if (!group) {
                continue;
            }
            if (event != GroupEvent::Removed) {
                group->onEntityAdded.Add(&state, &State::Collect);
            }
            if (event != GroupEvent::Added) {
                group->onEntityRemoved.Add(&state, &State::Collect);
            }
        }
    }

    /// Stops collecting and clears what was collected.
    void Deactivate() {
        State& state = *_state;
        if (state.active) {
            state.active = false;
            for (auto& [group, event] : state.triggers) {
                if (Group<TEntity>* live = group.get()) {
                    live->onEntityAdded.RemoveAllOf(&state);
                    live->onEntityRemoved.RemoveAllOf(&state);
                }
            }
        }
        ClearCollectedEntities();
    }

    std::string ToString() const {
        std::string text = "Collector(";
        for (size_t i = 0; i < _state->triggers.size(); ++i) {
            const auto& [group, event] = _state->triggers[i];
            text += (i ? ", " : "") + (group ? group->ToString() : std::string("gone group"));
        }
        return text + ")";
    }

private:
    // Kept on the heap so that the collector can move while groups call it and entities name it as their owner.
    struct State final : Engine::Tracked {
        void Collect(Group<TEntity>&, TEntity entity, int, IComponent*) {
            if (!entity.IsRetainedBy(this)) {
                entity.Retain(this);
                collected.push_back(entity);
            }
        }

        void Clear() {
            for (const TEntity& entity : collected) {
                entity.Release(this);
            }
            collected.clear();
        }

        std::vector<std::pair<Engine::Ref<Group<TEntity>>, GroupEvent>> triggers;
        std::vector<TEntity> collected;
        bool active = false;
    };

    std::unique_ptr<State> _state;
};

} // namespace Engine::Entities
