/*
 * Checks that a call wired in content names an operation its target offers, and makes such calls
 * at run time.
 */
#include "Engine/Scene/Operations.h"

#include "Engine/Core/Error.h"
#include "Engine/Reflection/Fields.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

void WiredCall::Describe(Fields& fields) {
    fields.Add("target", target).Required();
    fields.Add("operation", operation).Required();
}

void WiredCall::Validate() {
    const auto offersIt = [this](const Ref<Behaviour>& behaviour) { return behaviour->HasOperation(operation); };
    // One behaviour with the operation is enough to pass, although Invoke later goes through them
    // all.
    if (std::ranges::none_of(target->GetComponents<Behaviour>(), offersIt)) {
        throw Error("expected an operation that a behaviour of \"{}\" has, found \"{}\"", target->name(), operation);
    }
}

void WiredCall::Invoke() const {
    if (target) {
        for (const Ref<Behaviour>& behaviour : target->GetComponents<Behaviour>()) {
            behaviour->Call(operation);
        }
    }
}

void InvokeAll(const std::vector<WiredCall>& calls) {
    // The copy keeps the loop valid when an operation changes the list that the calls came from.
    for (const WiredCall& call : std::vector(calls)) {
        call.Invoke();
    }
}

} // namespace Engine
