/*
 * Draws the rows for single fields, with each drawer claiming certain value kinds through
 * IsSupporting and then working on the value through the field's address. Numbers go back through
 * the editor's DrawPrimitiveInputField, while nested objects are opened by calling Select, which
 * changes what the editor shows from its next pass.
 */
#include "_KelmaroCommon/Scripts/ConfigEditor/TypeDrawers.h"

#include "Engine/Console/ImmediateLayout.h"
#include "_KelmaroCommon/Scripts/ConfigEditor/RuntimeConfigEditor.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

namespace Kelmaro::Common::ConfigEditor {

bool BoolDrawer::IsSupporting(const ValueType& fieldType) const {
    return fieldType.kind == ValueKind::Bool;
}

void BoolDrawer::Draw(RuntimeConfigEditor& editor, const Field& field) {
    bool& value = *static_cast<bool*>(field.address);
    editor.layout().Label(field.name);
    if (editor.layout().Button(value ? "True" : "False")) {
        value = !value;
    }
}

bool PrimitiveDrawer::IsSupporting(const ValueType& fieldType) const {
    return fieldType.kind == ValueKind::Int || fieldType.kind == ValueKind::Float;
}

void PrimitiveDrawer::Draw(RuntimeConfigEditor& editor, const Field& field) {
    editor.layout().Label(field.name);
    editor.DrawPrimitiveInputField(field);
}

bool SerializableObjectDrawer::IsSupporting(const ValueType& fieldType) const {
    return fieldType.kind == ValueKind::Reference || fieldType.kind == ValueKind::Record ||
           fieldType.kind == ValueKind::List;
}

void SerializableObjectDrawer::Draw(RuntimeConfigEditor& editor, const Field& field) {
    ImmediateLayout& layout = editor.layout();
    layout.Label(field.name);
    const ValueType& type = *field.type;
    // Records and lists live inside the object shown, so their address is selected directly; a
    // reference leads to a separate asset, which becomes the owner of its own step.
    if (type.kind != ValueKind::Reference) {
        if (layout.Button("Edit")) {
            editor.Select(type, field.address, std::string(field.name));
        }
        return;
    }
    Object* target = type.getReference(field.address);
    Asset* asset = dynamic_cast<Asset*>(target);
    if (target && !asset) {
        // Scene objects and templates are no configuration.
        layout.Label("Type not supported");
    } else if (layout.Button("Edit", asset != nullptr)) {
        // An empty reference disables the button, and this dereference relies on a disabled button
        // reporting no click.
        editor.Select(*asset, std::string(field.name));
    }
}

bool VectorDrawer::IsSupporting(const ValueType& fieldType) const {
    return fieldType.kind == ValueKind::Vector2 || fieldType.kind == ValueKind::Vector3;
}

void VectorDrawer::Draw(RuntimeConfigEditor& editor, const Field& field) {
    ImmediateLayout& layout = editor.layout();
    layout.Label(field.name);
    // Both vectors keep their components one after the other.
    float* components = field.type->kind == ValueKind::Vector2 ? &static_cast<Vector2*>(field.address)->x
                                                               : &static_cast<Vector3*>(field.address)->x;
    const int count = field.type->kind == ValueKind::Vector2 ? 2 : 3;
    constexpr std::string_view Names[] = {"x", "y", "z"};
    for (int i = 0; i < count; ++i) {
        layout.PushId(Names[i]);
        layout.Label(Names[i], RuntimeConfigEditor::ComponentLabelWidth);
        // Each component passes as a float field of its own, so typed text is parsed and checked
        // by the same code as a single number.
        editor.DrawPrimitiveInputField(Field{Names[i], &ValueTypeOf<float>(), &components[i]});
        layout.PopId();
    }
}

bool EnumDrawer::IsSupporting(const ValueType& fieldType) const {
    return fieldType.kind == ValueKind::Enum;
}

void EnumDrawer::Draw(RuntimeConfigEditor& editor, const Field& field) {
    const ValueType& type = *field.type;
    const int current = type.getEnum(field.address);
    const auto found = std::ranges::find(type.members, current, &EnumMember::value);
    // A value that no member has is shown as its number.
    const std::string caption = found == type.members.end() ? std::to_string(current) : std::string(found->name);
    editor.layout().Label(field.name);
    // The button comes first in the test, so the caption is drawn even for an enumeration without
    // members.
    if (!editor.layout().Button(caption) || type.members.empty()) {
        return;
    }
    // The next value up, else the lowest.
    int next = INT_MAX;
    int lowest = INT_MAX;
    // Members may stand in any order. With values 5, 0 and 2, a click at 2 gives 5; at 5 nothing
    // is higher, so next stays INT_MAX and 0 is set.
    for (const EnumMember& member : type.members) {
        lowest = std::min(lowest, member.value);
        if (member.value > current) {
            next = std::min(next, member.value);
        }
    }
    type.setEnum(field.address, next == INT_MAX ? lowest : next);
}

} // namespace Kelmaro::Common::ConfigEditor
