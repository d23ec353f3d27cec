#pragma once

#include "Engine/Entities/Collector.h"
#include "Engine/Entities/ContextBase.h"
#include "Engine/Entities/Group.h"
#include "Engine/Entities/Matcher.h"

#include <concepts>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace Engine::Entities {

/// A context of one entity class, which derives from Entity and adds no fields.
template <class TEntity>
class Context : public ContextBase {
public:
    Context(int totalComponents, int startCreationIndex, ContextInfo info)
        : ContextBase(totalComponents, startCreationIndex, std::move(info)) {}

    /// A new enabled entity with the next creation index.
    TEntity CreateEntity() { return MakeEntity().template As<TEntity>(); }
    /// The enabled entities in order of creation, as they are now.
    EntityList<TEntity> GetEntities() const { return EntityList<TEntity>(PinEntities()); }
    bool HasEntity(const TEntity& entity) const { return Contains(entity); }

    /// The one group of this context for the matcher (or any equal one), made and filled on first request.
    Group<TEntity>& GetGroup(const Matcher<TEntity>& matcher) {
        if (GroupBase* found = FindGroup(matcher)) {
            return static_cast<Group<TEntity>&>(*found);
        }
        return static_cast<Group<TEntity>&>(AddGroup(std::make_unique<Group<TEntity>>(matcher)));
    }

    Collector<TEntity> CreateCollector(std::span<const TriggerOnEvent<TEntity>> triggers) {
        std::vector<typename Collector<TEntity>::Trigger> resolved;
        resolved.reserve(triggers.size());
        for (const TriggerOnEvent<TEntity>& trigger : triggers) {
            resolved.emplace_back(&GetGroup(trigger.matcher), trigger.groupEvent);
        }
        Collector<TEntity> collector(resolved);
        collector.ClearWhen(collectorsClearing());
        return collector;
    }
    Collector<TEntity> CreateCollector(std::initializer_list<TriggerOnEvent<TEntity>> triggers) {
        return CreateCollector(std::span<const TriggerOnEvent<TEntity>>(triggers.begin(), triggers.size()));
    }
    Collector<TEntity> CreateCollector(const TriggerOnEvent<TEntity>& trigger) {
        return CreateCollector(std::span<const TriggerOnEvent<TEntity>>(&trigger, 1));
    }
    template <class... Triggers>
    requires(sizeof...(Triggers) >= 2 && (std::same_as<Triggers, TriggerOnEvent<TEntity>> &&
                                          ...)) Collector<TEntity> CreateCollector(const Triggers&... triggers) {
        return CreateCollector({triggers...});
    }
    /// Collects the entities that enter the matcher's group.
    Collector<TEntity> CreateCollector(const Matcher<TEntity>& matcher) { return CreateCollector(matcher.Added()); }
};

} // namespace Engine::Entities
