#pragma once

#include "_KelmaroCommon/Scripts/ConfigEditor/ITypeDrawer.h"

namespace Kelmaro::Common::ConfigEditor {

/// A flag: a button captioned "True" or "False" that turns it over.
class BoolDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const ValueType& fieldType) const override;
    void Draw(RuntimeConfigEditor& editor, const Field& field) override;
};

/// A number: a text field.
class PrimitiveDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const ValueType& fieldType) const override;
    void Draw(RuntimeConfigEditor& editor, const Field& field) override;
};

/// A nested asset, record or list: an "Edit" button that steps into it.
class SerializableObjectDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const ValueType& fieldType) const override;
    void Draw(RuntimeConfigEditor& editor, const Field& field) override;
};

/// A 2D or 3D vector: a text field for each component.
class VectorDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const ValueType& fieldType) const override;
    void Draw(RuntimeConfigEditor& editor, const Field& field) override;
};

/// An enumeration: a button captioned with the value's name that steps to the next value, and from the last to the
/// first.
class EnumDrawer final : public ITypeDrawer {
public:
    bool IsSupporting(const ValueType& fieldType) const override;
    void Draw(RuntimeConfigEditor& editor, const Field& field) override;
};

} // namespace Kelmaro::Common::ConfigEditor
