#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// How many idle copies of one template to make ahead of time.
struct Prewarm {
    Ref<GameObject> template_;
    int count = 0;
    bool changeParentOnDisable = true;

    void Describe(Fields& fields) {
        fields.Add("template", template_).Required();
        fields.Add("count", count).AtLeast(0);
        fields.Add("changeParentOnDisable", changeParentOnDisable);
    }
};

/// The templates that a pool service makes copies of ahead of time.
class PrewarmConfig final : public Asset {
public:
    std::vector<Prewarm> list;

    void Describe(Fields& fields) override { fields.Add("list", list); }
};

} // namespace Kelmaro::Common
