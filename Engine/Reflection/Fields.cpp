/*
 * Lists an object's fields by letting it describe itself, then copies values between two such
 * lists. Each Field holds an address inside the live object, so a list must not be used after its
 * object is gone. Copying recurses through lists and records until it reaches plain values or
 * references.
 */
#include "Engine/Reflection/Fields.h"

namespace Engine {
namespace {

void CopyValue(const ValueType& type, void* from, void* to, const ReferenceMapping& mapping);

// Fields are paired by position, not by name, so both sides must describe the same fields in the
// same order, whatever their current values.
void CopyEachField(Fields from, Fields to, const ReferenceMapping& mapping) {
    for (size_t i = 0; i < from.all().size(); ++i) {
        CopyValue(*from.all()[i].type, from.all()[i].address, to.all()[i].address, mapping);
    }
}

void CopyValue(const ValueType& type, void* from, void* to, const ReferenceMapping& mapping) {
    switch (type.kind) {
    case ValueKind::Reference: {
        Object* target = type.getReference(from);
        // Null references and an empty mapping pass the target on unchanged; otherwise the mapping
        // decides, and may return null.
        type.setReference(to, target && mapping ? mapping(target) : target);
        break;
    }
    case ValueKind::List:
        // The target list gets its new size first, so that every index copied below has an element
        // to write to.
        type.reset(to, type.size(from));
        for (size_t i = 0; i < type.size(from); ++i) {
            CopyValue(type.element(), type.at(from, i), type.at(to, i), mapping);
        }
        break;
    case ValueKind::Record:
        CopyEachField(Fields::OfRecord(type, from), Fields::OfRecord(type, to), mapping);
        break;
    default:
        type.assign(to, from);
    }
}

} // namespace

Field& Field::Tooltip(std::string_view text) {
    tooltip = text;
    return *this;
}

Field& Field::Required() {
    isRequired = true;
    return *this;
}

Field& Field::AtLeast(double limit) {
    minimum = limit;
    return *this;
}

// Above(0) accepts 0.1 but not 0, whereas AtLeast(0) accepts both.
Field& Field::Above(double limit) {
    excludesMinimum = true;
    return AtLeast(limit);
}

Field& Field::Range(double low, double high) {
    maximum = high;
    return AtLeast(low);
}

Field& Field::Mark(std::any marker) {
    markers.push_back(std::move(marker));
    return *this;
}

Fields Fields::Of(Object& object) {
    Fields fields;
    object.Describe(fields);
    return fields;
}

Fields Fields::OfRecord(const ValueType& type, void* record) {
    Fields fields;
    type.describe(record, fields);
    return fields;
}

// The first match wins if a name was added twice. The pointer leads into the vector, so adding a
// field can invalidate it.
Field* Fields::Find(std::string_view name) {
    const auto found = std::ranges::find(_fields, name, &Field::name);
    return found == _fields.end() ? nullptr : &*found;
}

// The name is kept as a view, so its text must outlive the list, as a literal does. Finish
// chaining rules on the returned reference before the next Add: a ninth field can outgrow the
// reserved eight and move them all.
Field& Fields::Add(std::string_view name, const ValueType& type, void* address) {
    constexpr size_t UsualCount = 8;
    _fields.reserve(UsualCount);
    return _fields.emplace_back(Field{name, &type, address});
}

void CopyFields(Object& from, Object& to, const ReferenceMapping& mapping) {
    CopyEachField(Fields::Of(from), Fields::Of(to), mapping);
}

} // namespace Engine
