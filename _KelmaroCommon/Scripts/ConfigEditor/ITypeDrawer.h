#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {
class RuntimeConfigEditor;
}

namespace Kelmaro::Common::ConfigEditor {

/// Draws the editor's row for fields of the types that it supports.
class ITypeDrawer {
public:
    virtual ~ITypeDrawer() = default;

    virtual bool IsSupporting(const ValueType& fieldType) const = 0;
    /// Draws into the row that the editor has opened; `field` reaches its owner's value.
    virtual void Draw(RuntimeConfigEditor& editor, const Field& field) = 0;
};

} // namespace Kelmaro::Common::ConfigEditor
