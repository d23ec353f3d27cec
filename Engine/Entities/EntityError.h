#pragma once

#include "Engine/Core/Error.h"

#include <string>

namespace Engine::Entities {

/// A misuse of the entity model: what went wrong, and what the caller should do instead.
class EntityError : public Engine::Error {
public:
    EntityError(std::string message, std::string hint);

    const std::string& message() const { return _message; }
    const std::string& hint() const { return _hint; }

private:
    std::string _message;
    std::string _hint;
};

} // namespace Engine::Entities
