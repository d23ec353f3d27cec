/*
 * Lends out sound objects and takes them back through one queue. Create takes the object that has
 * waited longest or instantiates a new one, and Destroy switches it off and puts it at the back.
 * Objects in use are not tracked here, so a borrower has to return its object through Destroy for
 * it to be reused.
 */
#include "_Game/Sources/Features/Audio/Services/AudioPoolService.h"

#include "Engine/Injection/Container.h"
#include "Engine/Reflection/Fields.h"
#include "_Game/Sources/Features/Audio/Services/PoolableSound.h"
#include "_KelmaroCommon/Scripts/Pools/PrewarmConfig.h"

namespace Kelmaro {

void AudioPoolService::Describe(Engine::Fields& fields) {
    Behaviour::Describe(fields);
    fields.Add("poolableAudioSourceTemplate", poolableAudioSourceTemplate)
        .Required()
        .Tooltip("A sound object that carries a PoolableSound.");
    fields.Add("prewarmCount", prewarmCount).AtLeast(0).Tooltip("Sound objects made when the pool starts.");
    fields.Add("globalSource", globalSource).Required().Tooltip("Plays every one-shot sound.");
}

// The root is set before prewarming, because objects made without a parent are placed under it.
void AudioPoolService::Awake() {
    _root = transform();
    _pool.clear();
    Prewarm(poolableAudioSourceTemplate->gameObject(), prewarmCount);
}

PoolableSound& AudioPoolService::Create() {
    const Engine::Ref<Engine::GameObject> object =
        Create(poolableAudioSourceTemplate->gameObject(), Engine::Vector3(), Engine::Quaternion(), _root);
    return *object->RequireComponent<PoolableSound>();
}

Engine::Ref<Engine::GameObject> AudioPoolService::Create(Engine::Ref<Engine::GameObject> template_,
                                                         Engine::Vector3 position, Engine::Quaternion rotation,
                                                         Engine::Ref<Engine::Transform> parent) {
    // Objects that something else destroyed, with their scene, are passed over.
    while (!_pool.empty() && !_pool.front()) {
        _pool.pop_front();
    }
    // Nothing idle is left, so the pool grows by one; the new object joins the queue only when it
    // is returned.
    if (_pool.empty()) {
        Engine::Ref<Engine::GameObject> made = _diContainer->Instantiate(
            template_, {.position = position, .rotation = rotation, .parent = parent ? parent : _root});
        made->SetActive(true);
        return made;
    }
    const Engine::Ref<Engine::GameObject> object = _pool.front();
    _pool.pop_front();
    object->SetActive(true);
    return object;
}

void AudioPoolService::Destroy(Engine::Ref<Engine::GameObject> object) {
    if (!object) {
        return;
    }
    object->SetActive(false);
    // A second return of the same object would later hand it to two callers at once.
    if (std::ranges::find(_pool, object) == _pool.end()) {
        _pool.push_back(object);
    }
}

// Takes all objects first and returns them afterwards. Returning each at once would hand the same
// one out again and leave a single object. Idle objects count towards the total: with 2 waiting
// and a count of 3, one is made and 3 wait at the end.
void AudioPoolService::Prewarm(Engine::Ref<Engine::GameObject> /*template_*/, int count) {
    // The pool makes only sound objects, so these always come from its own template.
    std::vector<Engine::Ref<Engine::GameObject>> made;
    // The count must not be negative, as the cast would turn it into a huge size.
    made.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        made.push_back(Create().gameObject());
    }
    for (const Engine::Ref<Engine::GameObject>& object : made) {
        Destroy(object);
    }
}

void AudioPoolService::Prewarm(const Common::PrewarmConfig& prewarmConfig) {
    for (const Common::Prewarm& entry : prewarmConfig.list) {
        Prewarm(entry.template_, entry.count);
    }
}

// Forgets the idle objects after switching them off, without destroying them. Those in use are
// untouched and join the emptied queue when returned.
void AudioPoolService::Clear() {
    for (const Engine::Ref<Engine::GameObject>& object : _pool) {
        if (object) {
            object->SetActive(false);
        }
    }
    _pool.clear();
}

} // namespace Kelmaro
