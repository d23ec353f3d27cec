/*
 * Tests flags against the active list and switches an object by the outcome.
 */
#include "_KelmaroCommon/Scripts/Data/Flags.h"

#include "Engine/Injection/Injected.h"

namespace Kelmaro::Common {

bool ActiveFlags::Contains(const Ref<ScriptableFlag>& flag) const {
    // An empty flag does not count as on, even if the list holds an empty entry.
    return flag && std::ranges::find(list, flag) != list.end();
}

void FlagSwitcher::Describe(Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("behavior", behavior);
    fields.Add("flags", flags);
}

void FlagSwitcher::Init() {
    const bool any =
        std::ranges::any_of(flags, [this](const Ref<ScriptableFlag>& flag) { return _activeFlags->Contains(flag); });
    // With InactiveIfFlags, a flag that is on gives true != true, so the object goes off. An empty
    // flags list leaves it on in that mode and off in the other.
    gameObject()->SetActive(any != (behavior == Behavior::InactiveIfFlags));
}

} // namespace Kelmaro::Common
