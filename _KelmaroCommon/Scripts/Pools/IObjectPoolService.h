#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

class PrewarmConfig;

/// Hands out copies of templates and takes them back for reuse. Every behaviour of a copy that has the operation is
/// told "StartPooled" on the way out and "DestroyPooled" on the way back.
class IObjectPoolService {
public:
    /// The identifier of the service whose copies are drawn over the screen.
    static constexpr std::string_view WorldUI = "WorldUI";

    virtual ~IObjectPoolService() = default;

    virtual Ref<GameObject> Create(Ref<GameObject> template_, Vector3 position = {}, Quaternion rotation = {}) = 0;
    /// A copy that is not reused.
    virtual Ref<GameObject> CreateUnique(Ref<GameObject> template_, Vector3 position, Quaternion rotation) = 0;
    /// Takes a pooled copy back, and destroys any other object. A copy that is already back, or gone, is ignored.
    virtual void Destroy(Ref<GameObject> obj) = 0;
    /// Sets the template's number of idle copies.
    virtual void Prewarm(Ref<GameObject> template_, int count) = 0;
    virtual void Prewarm(const PrewarmConfig& prewarmConfig) = 0;
    /// Destroys idle and unique copies, and releases unused assets.
    virtual void Clear() = 0;
    /// Takes back every copy that is handed out, and destroys unique copies.
    virtual void Clean() = 0;
};

} // namespace Kelmaro::Common
