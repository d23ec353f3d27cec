#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// A flag that is on while an ActiveFlags asset lists it. The asset itself is the flag.
class ScriptableFlag final : public Asset {};

/// The flags that are on.
class ActiveFlags final : public Asset {
public:
    std::vector<Ref<ScriptableFlag>> list;

    bool Contains(const Ref<ScriptableFlag>& flag) const;

    void Describe(Fields& fields) override { fields.Add("list", list); }
};

/// Switches its object on or off by whether any of its flags is on, once the container has injected it.
class FlagSwitcher final : public Behaviour {
public:
    enum class Behavior { ActiveIfFlags, InactiveIfFlags };

    Behavior behavior = Behavior::ActiveIfFlags;
    std::vector<Ref<ScriptableFlag>> flags;

    void Describe(Fields& fields) override;
    void Init() override;

private:
    Injected<ActiveFlags> _activeFlags{this};
};

} // namespace Kelmaro::Common
