#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro {

/// The view of one item of a scrolled list; a concrete element draws its item in SetData and answers Click.
template <class T>
class ScrolledListElement : public Behaviour {
public:
    void Init() override { _transform = transform(); }

    /// Moves the element under the list's panel when it stands elsewhere, then keeps the item.
    virtual void SetData(T data, Ref<Transform> parentTransform) {
        const Ref<Transform> own = _transform ? _transform : transform();
        if (own->parent() != parentTransform) {
            own->SetParent(parentTransform, Keep::LocalPlacement);
        }
        DataCache(std::move(data));
    }
    virtual void UpdateData(T data) { DataCache(std::move(data)); }
    virtual void Click() {}

    const T& DataCache() const { return _dataCache; }
    void DataCache(T data) { _dataCache = std::move(data); }

private:
    T _dataCache{};
    Ref<Transform> _transform;
};

} // namespace Kelmaro
