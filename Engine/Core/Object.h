#pragma once

#include "Engine/Injection/Injected.h"

#include <string>

namespace Engine {

class Fields;

/// Base of scene objects, components and assets: the things that content can describe and refer to.
class Object : public Injectable {
public:
    virtual const std::string& name() const = 0;

    /// Lists the fields that content sets and a copy takes over. An override calls its base's first.
    virtual void Describe(Fields&) {}

    /// Checks rules that span fields, once content has set them all. Throw an Error saying what was expected.
    virtual void Validate() {}

    /// A number that no other object of this application has had.
    int GetInstanceID() const { return _instanceId; }

protected:
    Object();

private:
    int _instanceId;
};

} // namespace Engine
