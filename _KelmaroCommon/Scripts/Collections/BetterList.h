#pragma once

#include "Engine/Core/Error.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <utility>

namespace Kelmaro::Common {

/// A growable array list with direct access to its buffer.
template <class T>
class BetterList {
public:
    using CompareFunc = std::function<int(const T& left, const T& right)>;

    /// Reads the size afresh at each step, so the list may change while it is walked.
    struct Iterator {
        const T& operator*() const { return list->_buffer[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= list->_size; }

        const BetterList* list;
        int index;
    };

    /// The whole storage; its length is the capacity.
    std::span<T> buffer() const { return {_buffer.get(), _buffer ? static_cast<size_t>(_capacity) : 0}; }
    int size() const { return _size; }
    Iterator begin() const { return {this, 0}; }
    std::default_sentinel_t end() const { return {}; }

    /// Any position below the capacity.
    T& operator[](int index) {
        if (index < 0 || index >= _capacity) {
            throw Engine::Error("Position {} is outside a list with room for {}.", index, _capacity);
        }
        return _buffer[index];
    }

    void Add(T item) { Insert(_size, std::move(item)); }

    /// Appends when no element has that position.
    void Insert(int index, T item) {
        if (_size == _capacity) {
            Reallocate(std::max(2 * _capacity, SmallestGrowth));
        }
        if (index < 0 || index > _size) {
            index = _size;
        }
        std::move_backward(At(index), At(_size), At(_size + 1));
        _buffer[index] = std::move(item);
        ++_size;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const {
        const T* found = std::find(At(0), At(_size), item);
        return found == At(_size) ? -1 : static_cast<int>(found - At(0));
    }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) {
        if (index >= 0 && index < _size) {
            std::move(At(index + 1), At(_size), At(index));
            _buffer[--_size] = T{};
        }
    }
    T Pop() { return _size == 0 ? T{} : std::exchange(_buffer[--_size], T{}); }

    /// Keeps the buffer and what is in it.
    void Clear() { _size = 0; }
    void Release() {
        Clear();
        Trim();
    }
    void Trim() {
        if (_size < _capacity) {
            Reallocate(_size);
        }
    }
    /// The trimmed buffer itself, not a copy.
    std::span<T> ToArray() {
        Trim();
        return buffer();
    }

    /// Stable.
    void Sort(const CompareFunc& comparer) {
        std::stable_sort(At(0), At(_size), [&comparer](const T& a, const T& b) { return comparer(b, a) > 0; });
    }

private:
    static constexpr int SmallestGrowth = 32;

    T* At(int index) const { return _buffer.get() + index; }

    void Reallocate(int capacity) {
        std::unique_ptr<T[]> resized = capacity > 0 ? std::make_unique<T[]>(static_cast<size_t>(capacity)) : nullptr;
        std::move(At(0), At(_size), resized.get());
        _buffer = std::move(resized);
        _capacity = capacity;
    }

    std::unique_ptr<T[]> _buffer;
    int _capacity = 0;
    int _size = 0;
};

} // namespace Kelmaro::Common
