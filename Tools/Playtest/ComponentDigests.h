#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Entities/IComponent.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

struct XXH3_state_s;

namespace Playtest {

/// A 64-bit hash fed piece by piece; the same pieces in the same order give the same value on every run.
class Digest {
public:
    Digest();
    Digest(const Digest&) = delete;
    Digest& operator=(const Digest&) = delete;
    ~Digest();

    void Bytes(const void* data, size_t size);
    uint64_t value() const;

private:
    struct Free {
        void operator()(XXH3_state_s* state) const;
    };
    std::unique_ptr<XXH3_state_s, Free> _state;
};

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsStdMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Engine::Ref<T>> : std::true_type {};

template <class T>
struct IsGlm : std::false_type {};
template <glm::length_t N, class T, glm::qualifier Q>
struct IsGlm<glm::vec<N, T, Q>> : std::true_type {};
template <class T, glm::qualifier Q>
struct IsGlm<glm::qua<T, Q>> : std::true_type {};

/// Feeds what a value shows the same way on every run. Numbers, enums, text, vectors, entity handles (by creation
/// index) and ordered containers of those count. A reference to a scene object or asset counts only as set or unset,
/// since its identity says nothing about the play; callbacks and compound records are left out.
template <class T>
void Feed(Digest& digest, const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        // Both zeros are the same number to the game.
        const T normal = value == T(0) ? T(0) : value;
        digest.Bytes(&normal, sizeof normal);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        digest.Bytes(&value, sizeof value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        Feed(digest, value.size());
        digest.Bytes(value.data(), value.size());
    } else if constexpr (IsGlm<T>::value) {
        for (glm::length_t i = 0; i < value.length(); ++i) {
            Feed(digest, value[i]);
        }
    } else if constexpr (IsRef<T>::value) {
        Feed(digest, static_cast<bool>(value));
    } else if constexpr (std::is_base_of_v<Engine::Entities::Entity, T>) {
        Feed(digest, value.isEnabled());
        Feed(digest, value.creationIndex());
    } else if constexpr (IsStdVector<T>::value) {
        Feed(digest, value.size());
        for (const auto& item : value) {
            Feed(digest, item);
        }
    } else if constexpr (IsStdMap<T>::value) {
        Feed(digest, value.size());
        for (const auto& [key, item] : value) {
            Feed(digest, key);
            Feed(digest, item);
        }
    }
}

/// The field digests of the component classes, found by class.
class ComponentDigests {
public:
    using Function = std::function<void(Digest&, const Engine::Entities::IComponent&)>;

    /// Every class of the catalogue.
    static const ComponentDigests& catalogue();

    template <class T>
    void Add(std::function<void(Digest&, const T&)> function) {
        _functions[typeid(T)] = [function = std::move(function)](Digest& digest,
                                                                 const Engine::Entities::IComponent& component) {
            function(digest, static_cast<const T&>(component));
        };
    }

    /// Null for a class without fields, such as a flag or a listener list.
    const Function* Find(std::type_index type) const;

private:
    std::unordered_map<std::type_index, Function> _functions;
};

/// Written by the build from the component catalogue.
void AddCatalogueDigests(ComponentDigests& digests);

} // namespace Playtest
