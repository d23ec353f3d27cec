#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Entities/Group.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Entities {

/// A lookup from some key to entities, kept current by a group; a context holds its indices by name.
class IEntityIndex : public Engine::Tracked {
public:
    explicit IEntityIndex(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

private:
    std::string _name;
};

namespace Detail {
[[noreturn]] void ThrowDuplicateKey(const std::string& indexName, const std::string& key, const Entity& holder,
                                    const Entity& newcomer);
template <class TKey>
std::string KeyText(const TKey& key) {
    if constexpr (fmt::is_formattable<TKey>::value) {
        return fmt::format("{}", key);
    } else {
        return "the key";
    }
}
} // namespace Detail

/// Maps each key to the one entity that carries it, and retains that entity. The key is read from the component
/// handed over by the group (null while the index fills from a group that has members already).
template <class TEntity, class TKey>
class PrimaryEntityIndex final : public IEntityIndex {
public:
    using GetKey = std::function<TKey(TEntity, IComponent*)>;

    PrimaryEntityIndex(std::string name, Group<TEntity>& group, GetKey getKey)
        : IEntityIndex(std::move(name)), _group(&group), _getKey(std::move(getKey)) {
        group.onEntityAdded.Add(this, &PrimaryEntityIndex::OnEntityAdded);
        group.onEntityRemoved.Add(this, &PrimaryEntityIndex::OnEntityRemoved);
        for (const TEntity& entity : group.GetEntities()) {
            OnEntityAdded(group, entity, -1, nullptr);
        }
    }

    ~PrimaryEntityIndex() override {
        if (Group<TEntity>* group = _group.get()) {
            group->onEntityAdded.RemoveAllOf(this);
            group->onEntityRemoved.RemoveAllOf(this);
        }
        // Released in creation order, so that no hash order shows in which slots come free first.
        std::vector<TEntity> held;
        for (const auto& [key, entity] : _entities) {
            held.push_back(entity);
        }
        std::sort(held.begin(), held.end());
        for (const TEntity& entity : held) {
            entity.Release(this);
        }
    }

    /// The entity that carries the key, or the null entity.
    TEntity GetEntity(const TKey& key) const {
        const auto found = _entities.find(key);
        return found == _entities.end() ? TEntity() : found->second;
    }
    int count() const { return int(_entities.size()); }

private:
    using Map = std::unordered_map<TKey, TEntity>;

    void OnEntityAdded(Group<TEntity>&, TEntity entity, int, IComponent* component) {
        TKey key = _getKey(entity, component);
        const auto found = _entities.find(key);
        if (found != _entities.end()) {
            Detail::ThrowDuplicateKey(name(), Detail::KeyText(key), found->second, entity);
        }
        if (_spareNodes.empty()) {
            _entities.emplace(std::move(key), entity);
        } else {
            // Reusing the nodes of removed keys keeps a warm index from allocating.
            typename Map::node_type node = std::move(_spareNodes.back());
            _spareNodes.pop_back();
            node.key() = std::move(key);
            node.mapped() = entity;
            _entities.insert(std::move(node));
        }
        if (!entity.IsRetainedBy(this)) {
            entity.Retain(this);
        }
    }

    void OnEntityRemoved(Group<TEntity>&, TEntity entity, int, IComponent* component) {
        const auto found = _entities.find(_getKey(entity, component));
        if (found == _entities.end() || !(found->second == entity)) {
            return;
        }
        _spareNodes.push_back(_entities.extract(found));
        if (entity.IsRetainedBy(this)) {
            entity.Release(this);
        }
    }

    Engine::Ref<Group<TEntity>> _group;
    GetKey _getKey;
    Map _entities;
    std::vector<typename Map::node_type> _spareNodes;
};

} // namespace Engine::Entities
