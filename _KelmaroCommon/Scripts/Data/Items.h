#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// A kind of inventory item. The asset itself is the kind.
class ItemType final : public Asset {};

/// Something that can be given to the player.
class Item : public Asset {
public:
    Ref<ItemType> type;

    virtual void Grant() = 0;

    // Content names an asset's class under "type", so the item type goes by another name there.
    void Describe(Fields& fields) override { fields.Add("itemType", type); }
};

/// Grants its items, in order.
class BundleItem final : public Item {
public:
    std::vector<Ref<Item>> items;

    void Grant() override;

    void Describe(Fields& fields) override;
    void Validate() override;

private:
    bool _isGranting = false;
};

} // namespace Kelmaro::Common
