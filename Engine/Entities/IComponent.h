#pragma once

namespace Engine::Entities {

class ContextBase;

/// Base of every component class: a plain struct of public fields with default values.
class IComponent {
public:
    IComponent() = default;
    // A copy is a new object that no context has made, so the maker is not copied.
    IComponent(const IComponent&) noexcept {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is copied, so assigning to itself changes nothing.
    IComponent& operator=(const IComponent&) noexcept { return *this; }
    virtual ~IComponent() = default;

private:
    friend class ContextBase;
    // Set for the objects that a context made and pools; shared flag instances keep it null.
    const ContextBase* _madeBy = nullptr;
};

} // namespace Engine::Entities
