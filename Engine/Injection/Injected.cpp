/*
 * Links injected fields into their owner's list, asks the container for what matches a field's
 * pointer type, identifier and owner type, and throws when a field is used too early or too late.
 */
#include "Engine/Injection/Injected.h"

#include "Engine/Core/Error.h"
#include "Engine/Injection/Container.h"

namespace Engine {

InjectionPoint::InjectionPoint(Injectable* owner, const std::type_info& pointerType, std::string_view identifier)
    : _pointerType(pointerType), _identifier(identifier) {
    // Walks the links themselves, so an empty list needs no special case. The identifier is only
    // viewed, so its text must outlive this point.
    InjectionPoint** end = &owner->_firstPoint;
    while (*end) {
        end = &(*end)->_next;
    }
    *end = this;
}

InjectionPoint::Provided InjectionPoint::FindOne(Container& container, const Injectable& owner) const {
    return container.FindOne({_pointerType, _identifier, &typeid(owner)});
}

std::vector<InjectionPoint::Provided> InjectionPoint::FindAll(Container& container, const Injectable& owner) const {
    return container.FindAll({_pointerType, _identifier, &typeid(owner)});
}

void InjectionPoint::ThrowUnusable(bool wasInjected) const {
    if (wasInjected) {
        throw Error("An injected {} was used after it was destroyed.", TypeName(_pointerType));
    }
    throw Error("A {} was used before it was injected. Make the object through a container or a pool.",
                TypeName(_pointerType));
}

} // namespace Engine
