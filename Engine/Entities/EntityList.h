/*
 * Lets a pass over entities go on undisturbed while their source changes, by copying on write.
 * EntityStore shares its vector through Pin, and EntityList wraps that pointer and shows the
 * entities as one entity class. Before a change the store calls Unshare, which moves it to a copy
 * if a list still holds the vector. With no list alive, changes happen in place.
 */
#pragma once

#include "Engine/Entities/Entity.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace Engine::Entities {

/// A read-only list of entities as they were when it was taken: later changes of its source do not disturb a pass.
template <class TEntity>
class EntityList {
public:
    // Walks the stored base handles and converts each on access, so it yields values, not
    // references into the list. It does not keep the vector alive: the EntityList must outlive it.
    class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = TEntity;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TEntity;

        Iterator() = default;
        explicit Iterator(const Entity* at) : _at(at) {}

        TEntity operator*() const { return _at->template As<TEntity>(); }
        TEntity operator[](difference_type offset) const { return _at[offset].template As<TEntity>(); }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        Iterator operator++(int) { return Iterator(_at++); }
        Iterator& operator--() {
            --_at;
            return *this;
        }
        Iterator operator--(int) { return Iterator(_at--); }
        Iterator& operator+=(difference_type offset) {
            _at += offset;
            return *this;
        }
        Iterator& operator-=(difference_type offset) {
            _at -= offset;
            return *this;
        }
        friend Iterator operator+(Iterator it, difference_type offset) { return it += offset; }
        friend Iterator operator+(difference_type offset, Iterator it) { return it += offset; }
        friend Iterator operator-(Iterator it, difference_type offset) { return it -= offset; }
        friend difference_type operator-(Iterator a, Iterator b) { return a._at - b._at; }
        auto operator<=>(const Iterator&) const = default;

    private:
        const Entity* _at = nullptr;
    };

    EntityList() = default;
    explicit EntityList(std::shared_ptr<const std::vector<Entity>> entities) : _entities(std::move(entities)) {}

    // A default-made list gives null for both ends, so a pass over it runs zero times.
    Iterator begin() const { return Iterator(_entities ? _entities->data() : nullptr); }
    Iterator end() const { return Iterator(_entities ? _entities->data() + _entities->size() : nullptr); }
    size_t size() const { return _entities ? _entities->size() : 0; }
    bool empty() const { return size() == 0; }
    // Unchecked: the position must be below size(). For the same reason front and back need a list
    // that is not empty.
    TEntity operator[](size_t position) const { return (*_entities)[position].template As<TEntity>(); }
    TEntity front() const { return operator[](0); }
    TEntity back() const { return operator[](size() - 1); }

    std::vector<TEntity> ToVector() const { return std::vector<TEntity>(begin(), end()); }

private:
    std::shared_ptr<const std::vector<Entity>> _entities;
};

/// An ordered list of entities that copies itself before a change while a pass still reads it.
class EntityStore {
public:
    // The pointer is set from the start and only ever replaced by a fresh copy, so the other
    // methods use it without a null test.
    EntityStore() : _entities(std::make_shared<std::vector<Entity>>()) {}

    size_t size() const { return _entities->size(); }
    // This reference does not count as a reader, so an Add or Remove during a pass changes the
    // vector under it. Use Pin where the loop body may change the store.
    const std::vector<Entity>& entities() const { return *_entities; }
    std::shared_ptr<const std::vector<Entity>> Pin() const { return _entities; }

    void Add(const Entity& entity) {
        Unshare();
        _entities->push_back(entity);
    }
    void Remove(const Entity& entity);

private:
    void Unshare() {
        // A count of 1 means that only the store holds the vector. The test needs store and lists
        // to stay on one thread, as the count may otherwise change right after it is read.
        if (_entities.use_count() > 1) {
            auto copy = std::make_shared<std::vector<Entity>>();
            // Keeps the room already gained: with 5 entities and a capacity of 8, the copy can
            // take 3 more before it reallocates.
            copy->reserve(_entities->capacity());
            copy->assign(_entities->begin(), _entities->end());
            _entities = std::move(copy);
        }
    }

    std::shared_ptr<std::vector<Entity>> _entities;
};

} // namespace Engine::Entities
