/*
 * Describes the signals' fields: a plain signal has none, and the derived one adds its reference.
 */
#include "_Game/Sources/Features/Signals/Config/Signal.h"

#include "Engine/Reflection/Fields.h"

namespace Kelmaro {

void Signal::Describe(Engine::Fields& /*fields*/) {}

void ParamSignal::Describe(Engine::Fields& fields) {
    Signal::Describe(fields);
    fields.Add("param", param);
}

} // namespace Kelmaro
