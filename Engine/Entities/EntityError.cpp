/*
 * Joins message and hint into the base error's text and keeps each separately.
 */
#include "Engine/Entities/EntityError.h"

namespace Engine::Entities {

// The base is initialised first, so it reads both strings before they are moved.
EntityError::EntityError(std::string message, std::string hint)
    : Engine::Error(message + "\n" + hint), _message(std::move(message)), _hint(std::move(hint)) {}

} // namespace Engine::Entities
