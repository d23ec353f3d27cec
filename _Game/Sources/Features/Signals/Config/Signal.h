#pragma once

#include "Engine/Content/Asset.h"

namespace Kelmaro {

/// Names an event that interface pieces raise and hear. Two signals are the same only when they are the same asset.
class Signal : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;
};

/// A signal that carries a reference for whoever wants more than its name.
class ParamSignal final : public Signal {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Object> param;
};

} // namespace Kelmaro
