#pragma once

#include <string_view>

namespace Engine::Entities {

/// A mark that assigns component classes to a context by the context's name; it carries nothing else.
class ContextAttribute {
public:
    explicit constexpr ContextAttribute(std::string_view contextName) : _contextName(contextName) {}

    constexpr std::string_view contextName() const { return _contextName; }

private:
    std::string_view _contextName;
};

/// Whether a component class carries a context's mark. The entity model says so for each class it marks; nothing
/// reads the marks while the game runs, since the component lookups fix which context holds a class.
template <class TComponent, class TAttribute>
inline constexpr bool carriesContextAttribute = false;

} // namespace Engine::Entities
