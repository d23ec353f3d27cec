#include "_KelmaroCommon/Scripts/Data/Items.h"

namespace Kelmaro::Common {

void BundleItem::Describe(Fields& fields) {
    Item::Describe(fields);
    fields.Add("items", items);
}

void BundleItem::Validate() {
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) {
            throw Error("expected an item at items[{}], found none", i);
        }
    }
}

void BundleItem::Grant() {
    // A bundle that holds itself, directly or through another, would otherwise grant without end.
    if (_isGranting) {
        throw Error("The bundle {} holds itself, so it cannot be granted.", name());
    }
    _isGranting = true;
    try {
        for (const Ref<Item>& item : items) {
            item->Grant();
        }
    } catch (...) {
        _isGranting = false;
        throw;
    }
    _isGranting = false;
}

} // namespace Kelmaro::Common
