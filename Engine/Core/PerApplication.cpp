#include "Engine/Core/PerApplication.h"

#include "Engine/Core/Log.h"

#include <vector>

namespace Engine::Detail {
namespace {

struct KeptObject {
    std::shared_ptr<void> object;
    void (*forget)();
};

struct KeptObjects {
    std::vector<KeptObject> objects;
    std::vector<Module*> modules;
};

KeptObjects& Kept() {
    // Never destroyed: what is left here when the process exits was used without an application.
    static KeptObjects& kept = *new KeptObjects;
    return kept;
}

template <class F>
void ForEachModule(F call) {
    // By index, since a module's work may bring another module into being.
    for (size_t i = 0; i < Kept().modules.size(); ++i) {
        Guarded([&] { call(*Kept().modules[i]); });
    }
}

} // namespace

void KeepUntilShutdown(std::shared_ptr<void> object, Module* module, void (*forget)()) {
    Kept().objects.push_back({std::move(object), forget});
    if (module) {
        Kept().modules.push_back(module);
    }
}

void RunModules(FramePhase phase) {
    ForEachModule([phase](Module& module) { module.RunPhase(phase); });
}

void ReleaseUnusedAssetsOfModules() {
    ForEachModule([](Module& module) { module.ReleaseUnusedAssets(); });
}

void DestroyPerApplicationObjects() {
    while (!Kept().objects.empty()) {
        KeptObject last = std::move(Kept().objects.back());
        Kept().objects.pop_back();
        last.object.reset();
        last.forget();
    }
    Kept().modules.clear();
}

} // namespace Engine::Detail
