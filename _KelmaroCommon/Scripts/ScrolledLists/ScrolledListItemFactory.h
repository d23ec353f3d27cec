#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

#include <deque>
#include <unordered_map>

namespace Engine {
class Container;
}

namespace Kelmaro {

/// Makes the element objects of one scrolled list from its template, injected, beside the template under the list's
/// panel, and keeps the released ones inactive for reuse, oldest first.
class ScrolledListItemFactory final {
public:
    explicit ScrolledListItemFactory(Container& container);

    void SetTemplate(Ref<GameObject> template_);
    /// A new copy of the template, injected and made the panel's last child; inactive while the template is.
    Ref<GameObject> Create();
    /// The oldest released object, or else a new one; active, and the panel's last child.
    Ref<GameObject> GetOrCreate();
    /// Makes `count` objects at once and releases them; nothing for a count below 1.
    void Prewarm(int count);
    /// Deactivates the object and keeps it for reuse. Releasing it again before it is handed out changes nothing.
    void Destroy(Ref<GameObject> obj);

    /// How many released objects wait for reuse.
    int FreeCount() const { return static_cast<int>(_pool.size()); }

private:
    /// Empty when none is left; released objects that were destroyed meanwhile are dropped.
    Ref<GameObject> TakeFree();

    Ref<Container> _container;
    std::deque<Ref<GameObject>> _pool;
    Ref<GameObject> _template;
    /// The transform of each object made, by the object's instance id.
    std::unordered_map<int, Ref<Transform>> _transformsCache;
};

/// Binds the element factory so that every scrolled list receives one of its own.
struct ScrolledListInstaller {
    void InstallBindings(Container& container) const;
};

} // namespace Kelmaro
