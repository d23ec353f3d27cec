/*
 * Makes and reuses the element objects of one list. Released objects wait, inactive, in a first
 * in, first out queue; GetOrCreate takes from it and falls back to a new copy when it is empty.
 * SetTemplate must come before the first copy is made.
 */
#include "_KelmaroCommon/Scripts/ScrolledLists/ScrolledListItemFactory.h"

#include "Engine/Core/Error.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Kelmaro {

ScrolledListItemFactory::ScrolledListItemFactory(Container& container) : _container(&container) {}

void ScrolledListItemFactory::SetTemplate(Ref<GameObject> template_) {
    _template = template_;
}

Ref<GameObject> ScrolledListItemFactory::Create() {
    if (!_template) {
        throw Error("A scrolled list's element factory needs its template before it makes elements; call "
                    "SetTemplate first.");
    }
    // Drops entries whose transform is gone, so the cache doesn't grow with dead ids.
    std::erase_if(_transformsCache, [](const auto& entry) { return !entry.second; });
    const Ref<GameObject> made = _container->Instantiate(_template);
    const Ref<Transform> madeTransform = made->transform();
    _transformsCache[made->GetInstanceID()] = madeTransform;
    // Copies become siblings of the template, so they land in whatever panel holds it.
    madeTransform->SetParent(_template->transform()->parent(), Keep::LocalPlacement);
    madeTransform->SetAsLastSibling();
    return made;
}

Ref<GameObject> ScrolledListItemFactory::GetOrCreate() {
    Ref<GameObject> obj = TakeFree();
    if (obj) {
        const auto cached = _transformsCache.find(obj->GetInstanceID());
        const Ref<Transform> objTransform = cached != _transformsCache.end() ? cached->second : obj->transform();
        // Moved to the end, so sibling order follows the order of handing out, as with a new copy.
        objTransform->SetAsLastSibling();
    } else {
        obj = Create();
    }
    obj->SetActive(true);
    return obj;
}

void ScrolledListItemFactory::Prewarm(int count) {
    for (int i = 0; i < count; ++i) {
        // Create ignores the queue, so each call adds `count` more free objects, whatever is
        // waiting already.
        Destroy(Create());
    }
}

void ScrolledListItemFactory::Destroy(Ref<GameObject> obj) {
    // The object must not be null here.
    obj->SetActive(false);
    // Handed out twice, one object would stand for two elements of the list.
    if (std::ranges::find(_pool, obj) == _pool.end()) {
        _pool.push_back(obj);
    }
}

Ref<GameObject> ScrolledListItemFactory::TakeFree() {
    while (!_pool.empty()) {
        const Ref<GameObject> obj = _pool.front();
        _pool.pop_front();
        // An object may have been destroyed while it waited; such entries are dropped and the
        // search goes on.
        if (obj && !obj->isDestroying()) {
            return obj;
        }
    }
    return nullptr;
}

void ScrolledListInstaller::InstallBindings(Container& container) const {
    // One factory per request, since each holds a single template and queue.
    container.Bind<ScrolledListItemFactory>().PerRequest();
}

} // namespace Kelmaro
