#pragma once

#include "Engine/Injection/SceneContainer.h"
#include "Engine/Rendering/Sprite.h"
#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// Pictures looked up by a text id.
class SpriteDictionary final : public Asset {
public:
    struct Entry {
        std::string id;
        Ref<Sprite> sprite;

        void Describe(Fields& fields) {
            fields.Add("id", id);
            fields.Add("sprite", sprite);
        }
    };

    /// The picture of the first entry with exactly that id; empty when there is none.
    Ref<Sprite> GetById(std::string_view id) const;

    void Describe(Fields& fields) override { fields.Add("_list", _list); }

private:
    std::vector<Entry> _list;
};

/// Hands a sprite dictionary to its container, so that features receive it by injection.
class SpriteDictionaryInstaller final : public Asset, public IInstaller {
public:
    Ref<SpriteDictionary> dictionary;

    void Describe(Fields& fields) override { fields.Add("dictionary", dictionary).Required(); }
    void InstallBindings(Container& container) override { container.BindInstance(*dictionary); }
};

} // namespace Kelmaro::Common
