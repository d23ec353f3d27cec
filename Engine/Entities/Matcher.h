#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace Engine::Entities {

class Entity;

/// Which change of a group's membership a collector gathers.
enum class GroupEvent { Added, Removed, AddedOrRemoved };

/// A condition on the components an entity holds; matchers with equal index lists are equal.
class MatcherBase {
public:
    /// Each list without repeats, ascending.
    const std::vector<int>& allOfIndices() const { return _allOf; }
    const std::vector<int>& anyOfIndices() const { return _anyOf; }
    const std::vector<int>& noneOfIndices() const { return _noneOf; }
    /// Every index the matcher names, without repeats, ascending.
    const std::vector<int>& indices() const { return _indices; }

    /// Names by component index, for printing; kept by reference, so the table must outlive the matcher.
    const std::vector<std::string>* componentNames() const { return _componentNames; }
    void SetComponentNames(const std::vector<std::string>& names) { _componentNames = &names; }

    bool Matches(const Entity& entity) const;

    /// "AllOf(Health, Position).NoneOf(Killed)".
    std::string ToString() const;

    bool operator==(const MatcherBase& other) const {
        return _hash == other._hash && _allOf == other._allOf && _anyOf == other._anyOf && _noneOf == other._noneOf;
    }
    size_t Hash() const { return _hash; }

protected:
    MatcherBase() = default;

    void AddAllOf(std::span<const int> indices);
    void AddAnyOf(std::span<const int> indices);
    void AddNoneOf(std::span<const int> indices);
    /// The one index of each matcher; throws an EntityError for a matcher with more or fewer.
    static std::vector<int> SingleIndices(std::span<const MatcherBase* const> matchers, const char* operation);
    void TakeNamesFrom(std::span<const MatcherBase* const> matchers);

private:
    void Update();

    std::vector<int> _allOf;
    std::vector<int> _anyOf;
    std::vector<int> _noneOf;
    std::vector<int> _indices;
    const std::vector<std::string>* _componentNames = nullptr;
    size_t _hash = 0;
};

struct MatcherHash {
    size_t operator()(const MatcherBase& matcher) const noexcept { return matcher.Hash(); }
};

template <class TEntity>
class Matcher;

/// A matcher and the change of its group that a collector gathers.
template <class TEntity>
struct TriggerOnEvent {
    Matcher<TEntity> matcher;
    GroupEvent groupEvent = GroupEvent::Added;
};

/// A matcher over the entities of one entity class: `Matcher<GameEntity>::AllOf({1, 2}).NoneOf({3})`.
template <class TEntity>
class Matcher : public MatcherBase {
public:
    using Matchers = std::initializer_list<Matcher>;

    /// Matches every entity; give it any-of or none-of indices.
    Matcher() = default;

    static Matcher AllOf(std::span<const int> indices) {
        Matcher matcher;
        matcher.AddAllOf(indices);
        return matcher;
    }
    static Matcher AllOf(std::initializer_list<int> indices) { return AllOf(Span(indices)); }
    /// The one index of each given matcher, which must have exactly one; their name table is carried over.
    static Matcher AllOf(Matchers matchers) {
        const std::vector<const MatcherBase*> given = Pointers(matchers);
        Matcher matcher = AllOf(SingleIndices(given, "AllOf"));
        matcher.TakeNamesFrom(given);
        return matcher;
    }

    Matcher AnyOf(std::span<const int> indices) const {
        Matcher matcher = *this;
        matcher.AddAnyOf(indices);
        return matcher;
    }
    Matcher AnyOf(std::initializer_list<int> indices) const { return AnyOf(Span(indices)); }
    Matcher AnyOf(Matchers matchers) const {
        const std::vector<const MatcherBase*> given = Pointers(matchers);
        Matcher matcher = AnyOf(SingleIndices(given, "AnyOf"));
        matcher.TakeNamesFrom(given);
        return matcher;
    }

    Matcher NoneOf(std::span<const int> indices) const {
        Matcher matcher = *this;
        matcher.AddNoneOf(indices);
        return matcher;
    }
    Matcher NoneOf(std::initializer_list<int> indices) const { return NoneOf(Span(indices)); }
    Matcher NoneOf(Matchers matchers) const {
        const std::vector<const MatcherBase*> given = Pointers(matchers);
        Matcher matcher = NoneOf(SingleIndices(given, "NoneOf"));
        matcher.TakeNamesFrom(given);
        return matcher;
    }

    TriggerOnEvent<TEntity> Added() const { return {*this, GroupEvent::Added}; }
    TriggerOnEvent<TEntity> Removed() const { return {*this, GroupEvent::Removed}; }
    TriggerOnEvent<TEntity> AddedOrRemoved() const { return {*this, GroupEvent::AddedOrRemoved}; }

private:
    static std::span<const int> Span(std::initializer_list<int> indices) {
        return std::span<const int>(indices.begin(), indices.size());
    }
    static std::vector<const MatcherBase*> Pointers(Matchers matchers) {
        std::vector<const MatcherBase*> pointers;
        for (const Matcher& matcher : matchers) {
            pointers.push_back(&matcher);
        }
        return pointers;
    }
};

} // namespace Engine::Entities
