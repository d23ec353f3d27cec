#pragma once

#include "Engine/Core/Object.h"

#include <string_view>

namespace Engine {

/// A piece of content that is not a scene object: configuration, a picture, a sound.
/// In content: a JSON file, or an object written in place of a reference, with its class under "type".
class Asset : public Object {
public:
    /// The file's name without its extension, unless content gives a "name".
    const std::string& name() const override { return _name; }
    void name(std::string value) { _name = std::move(value); }

    /// What the reference "File.json#part" means; null when there is no such part.
    virtual Object* FindPart(std::string_view) { return nullptr; }

private:
    std::string _name;
};

} // namespace Engine
