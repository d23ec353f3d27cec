#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Injection/Injected.h"

#include <deque>

namespace Kelmaro::Common {
class PrewarmConfig;
}

namespace Kelmaro {

class PoolableSound;

/// Keeps the scene's sound objects: idle ones wait in a queue and are reused first in, first out, and the pool grows
/// by one whenever all are busy. It also holds the one shared source for one-shot sounds.
class AudioPoolService final : public Engine::Behaviour {
public:
    /// Its object carries a PoolableSound.
    Engine::Ref<Engine::AudioSource> poolableAudioSourceTemplate;
    int prewarmCount = 10;
    Engine::Ref<Engine::AudioSource> globalSource;

    PoolableSound& Create();
    /// Without a parent the object goes under the pool's own.
    Engine::Ref<Engine::GameObject> Create(Engine::Ref<Engine::GameObject> template_, Engine::Vector3 position,
                                           Engine::Quaternion rotation, Engine::Ref<Engine::Transform> parent = {});
    /// Switches the object off and queues it for reuse; an object already waiting is left where it is.
    void Destroy(Engine::Ref<Engine::GameObject> object);
    void Prewarm(Engine::Ref<Engine::GameObject> template_, int count);
    void Prewarm(const Common::PrewarmConfig& prewarmConfig);
    void Clear();

    /// How many objects wait to be reused.
    int idleCount() const { return static_cast<int>(_pool.size()); }

    void Describe(Engine::Fields& fields) override;

private:
    void Awake() override;

    Engine::Ref<Engine::Transform> _root;
    std::deque<Engine::Ref<Engine::GameObject>> _pool;
    Engine::Injected<Engine::Container> _diContainer{this};
};

} // namespace Kelmaro
