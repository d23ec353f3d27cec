/*
 * Turns content nodes into the values of described fields, then holds those values to their rules.
 * Read matches members to fields by key, and ReadValue writes each one by its kind, recursing
 * through lists and records; references go on to ReadReference and FindTarget. Checking is a
 * separate step: a value may be set by several nodes in turn, so CheckRules must run after the
 * last of them has been read. CheckRules and CheckRecordsIn call each other to reach records
 * nested in fields and lists. ReadAsset runs the whole sequence for one asset: read, check rules,
 * validate.
 */
#include "Engine/Content/FieldReader.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Host/Application.h"
#include "Engine/Scene/Component.h"

#include <fmt/format.h>

namespace Engine {
namespace {

template <class Items>
std::string JoinNames(const Items& items) {
    // Items named x and y give "one of x, y"; the comma goes in only once something stands before
    // it.
    std::string names;
    for (const auto& item : items) {
        names += names.empty() ? "" : ", ";
        names += item.name;
    }
    return names.empty() ? "no fields" : "one of " + names;
}

/// What the value should have been; empty when it keeps the field's rules.
std::string BrokenRule(const Field& field, const ValueType& type, void* value) {
    switch (type.kind) {
    case ValueKind::Int:
    case ValueKind::Float: {
        const bool isInt = type.kind == ValueKind::Int;
        const double number = isInt ? double(*static_cast<int*>(value)) : *static_cast<float*>(value);
        // A limit of 0.1 must admit the float that "0.1" is read as.
        const double low = isInt ? field.minimum : static_cast<float>(field.minimum);
        const double high = isInt ? field.maximum : static_cast<float>(field.maximum);
        // A minimum of 0 admits 0 itself unless the field excludes its minimum; then 0 fails and
        // the message asks for a number above 0.
        if (number < low || (number == low && field.excludesMinimum)) {
            return fmt::format("a number {} {}", field.excludesMinimum ? "above" : "of at least", field.minimum);
        }
        return number > high ? fmt::format("a number of at most {}", field.maximum) : "";
    }
    case ValueKind::String:
        return field.isRequired && static_cast<std::string*>(value)->empty() ? "a text that is not empty" : "";
    // A required reference fails while it is null, whether content wrote null or no node set the
    // field at all.
    case ValueKind::Reference:
        return field.isRequired && !type.getReference(value) ? "a reference to a " + TypeName(*type.target) : "";
    case ValueKind::List:
        // The field's rules hold for the entries as well as for the list. With a maximum of 10,
        // the list [1, 5, 12] gives "entry 2 to be a number of at most 10". The test for an empty
        // list comes after the loop, which has nothing to visit in that case.
        for (size_t i = 0; i < type.size(value); ++i) {
            if (const std::string rule = BrokenRule(field, type.element(), type.at(value, i)); !rule.empty()) {
                return fmt::format("entry {} to be {}", i, rule);
            }
        }
        return field.isRequired && type.size(value) == 0 ? "a list that is not empty" : "";
    default:
        return "";
    }
}

/// The nodes that set a value: a record is the sum of them all, anything else only the last.
std::vector<ContentNode> MembersNamed(std::span<const ContentNode> sources, std::string_view name) {
    std::vector<ContentNode> found;
    // The order of the sources is kept, so the last node found is the one whose value stands. A
    // source that is not an object has no members to search and is passed over.
    for (const ContentNode& source : sources) {
        if (const std::optional<ContentNode> member = source.IsObject() ? source.Find(name) : std::nullopt) {
            found.push_back(*member);
        }
    }
    return found;
}

void CheckRecordsIn(const ValueType& type, void* value, std::span<const ContentNode> sources) {
    // No node wrote this value, so there is no place to blame and nothing read from content to
    // check.
    if (sources.empty()) {
        return;
    }
    // A record is checked against all its sources, because one may set some members and a later
    // one others. Its rules come before its validate function, which can therefore count on them.
    if (type.kind == ValueKind::Record) {
        Fields fields = Fields::OfRecord(type, value);
        FieldReader::CheckRules(fields, sources);
        if (type.validate) {
            FieldReader::Validate(sources.back(), [&] { type.validate(value); });
        }
    } else if (type.kind == ValueKind::List) {
        // A later list replaces an earlier one whole, so only the last source describes the
        // entries. Entry i is checked against element i alone, passed on as a span of one.
        const std::vector<ContentNode> elements = sources.back().Elements();
        for (size_t i = 0; i < std::min(elements.size(), type.size(value)); ++i) {
            CheckRecordsIn(type.element(), type.at(value, i), std::span(elements).subspan(i, 1));
        }
    }
}

} // namespace

void FieldReader::Read(Fields& fields, const ContentNode& node,
                       std::initializer_list<std::string_view> otherKeys) const {
    for (const ContentNode& member : node.Members()) {
        if (const Field* field = fields.Find(member.key())) {
            ReadValue(*field->type, field->address, member);
        } else if (std::ranges::find(otherKeys, member.key()) == otherKeys.end()) {
            // A misspelled key fails here instead of being dropped, and the message lists the
            // fields that exist.
            member.Fail("unknown field; expected " + JoinNames(fields.all()));
        }
    }
}

void FieldReader::ReadValue(const ValueType& type, void* value, const ContentNode& node) const {
    switch (type.kind) {
    case ValueKind::Bool:
        *static_cast<bool*>(value) = node.AsBool();
        break;
    case ValueKind::Int:
        *static_cast<int*>(value) = node.AsInt();
        break;
    case ValueKind::Float:
        *static_cast<float*>(value) = node.AsFloat();
        break;
    case ValueKind::String:
        *static_cast<std::string*>(value) = node.AsString();
        break;
    case ValueKind::Vector2:
        *static_cast<Vector2*>(value) = node.AsVector2();
        break;
    // The z already in the field fills in for a missing one: if the field holds (0, 0, 5), then
    // [1, 2] gives (1, 2, 5).
    case ValueKind::Vector3:
        *static_cast<Vector3*>(value) = node.AsVector3(static_cast<Vector3*>(value)->z);
        break;
    case ValueKind::Vector4:
        *static_cast<Vector4*>(value) = node.AsVector4();
        break;
    case ValueKind::Color:
        *static_cast<Color*>(value) = node.AsColor();
        break;
    case ValueKind::Enum: {
        const std::string name = node.IsString() ? node.AsString() : "";
        const auto member = std::ranges::find(type.members, name, &EnumMember::name);
        if (member == type.members.end()) {
            node.Expected(JoinNames(type.members));
        }
        type.setEnum(value, member->value);
        break;
    }
    case ValueKind::Reference:
        ReadReference(type, value, node);
        break;
    case ValueKind::List: {
        const std::vector<ContentNode> elements = node.Elements();
        // The list takes its new size before any entry is read, because type.at needs an entry to
        // write into.
        type.reset(value, elements.size());
        for (size_t i = 0; i < elements.size(); ++i) {
            ReadValue(type.element(), type.at(value, i), elements[i]);
        }
        break;
    }
    case ValueKind::Record: {
        // The fields point into the existing record, so members that this node leaves out keep the
        // values they had.
        Fields fields = Fields::OfRecord(type, value);
        Read(fields, node);
        break;
    }
    case ValueKind::Custom:
        type.read(value, node);
        break;
    }
}

void FieldReader::ReadReference(const ValueType& type, void* value, const ContentNode& node) const {
    if (node.IsNull()) {
        type.setReference(value, nullptr);
        return;
    }
    if (node.IsObject()) {
        // An object in place of a reference is an asset written on the spot. Without a "name" it
        // takes the key it stands under. It is read and validated in full before the reference is
        // set; if the field's type refuses it, control falls through to the error at the end and
        // the asset is destroyed.
        std::unique_ptr<Object> asset = CreateAsset(node, node.key());
        ReadAsset(*asset, node);
        if (type.setReference(value, asset.get())) {
            if (_keepAsset) {
                _keepAsset(std::move(asset));
            } else {
                Resources::Adopt(std::move(asset));
            }
            return;
        }
    } else if (node.IsString()) {
        const std::string_view text = node.AsString();
        // Text after the last colon picks a component by class name: "./Door:Light" looks up
        // "./Door", then its Light. Without a colon, substr takes the whole text.
        const size_t colon = text.rfind(':');
        Object& target = FindTarget(node, text.substr(0, colon));
        // The target itself is tried first, and its components only if the field does not accept
        // it. So "./Door" can fill a field that wants a component, with the first component that
        // fits.
        if (colon == text.npos && type.setReference(value, &target)) {
            return;
        }
        if (const auto* object = dynamic_cast<GameObject*>(&target)) {
            for (const auto& component : object->components()) {
                const Component& candidate = *component;
                const bool isNamed = colon == text.npos || TypeName(typeid(candidate)) == text.substr(colon + 1);
                if (isNamed && type.setReference(value, component.get())) {
                    return;
                }
            }
        }
    }
    node.Expected("a reference to a " + TypeName(*type.target));
}

Object& FieldReader::FindTarget(const ContentNode& node, std::string_view reference) const {
    // A leading '.' or '#' means a scene object, which needs the finder. This must be decided
    // before the search for '#' below, where the sign separates a file from one of its parts.
    if (reference.starts_with('.') || reference.starts_with('#')) {
        if (!_findObject) {
            node.Expected("the path of a file in the content folder");
        }
        return _findObject(node, reference);
    }
    const size_t hash = reference.find('#');
    const std::string_view path = reference.substr(0, hash);
    if (!Resources::Exists(path)) {
        node.Expected("the path of a file in the content folder");
    }
    const Ref<Object> loaded = Resources::LoadObject(path);
    if (hash == reference.npos) {
        return *loaded;
    }
    // In "a.png#b" the path is "a.png" and the part is "b". A file that does not load as an Asset
    // has no parts and ends in the same error as an unknown part name.
    const Ref<Asset> asset = loaded.As<Asset>();
    Object* part = asset ? asset->FindPart(reference.substr(hash + 1)) : nullptr;
    if (!part) {
        node.Expected(fmt::format("the name of a part of {} after the \"#\"", path));
    }
    return *part;
}

void FieldReader::CheckRules(Fields& fields, std::span<const ContentNode> sources) {
    for (const Field& field : fields.all()) {
        const std::vector<ContentNode> setters = MembersNamed(sources, field.name);
        if (const std::string rule = BrokenRule(field, *field.type, field.address); !rule.empty()) {
            // A missing required field has no node of its own, so the error goes to the last
            // source as a whole. `sources` must therefore not be empty.
            if (setters.empty()) {
                sources.back().Fail(fmt::format("expected the field \"{}\": {}", field.name, rule));
            }
            setters.back().Expected(rule);
        }
        CheckRecordsIn(*field.type, field.address, setters);
    }
}

void FieldReader::Validate(const ContentNode& node, const std::function<void()>& validate) {
    try {
        // A ContentError already names a place, often a more exact one, and passes through
        // unchanged. Its handler has to stand before the general one, which would otherwise
        // replace that place with this node's.
        validate();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        node.Fail(error.what());
    }
}

std::unique_ptr<Object> FieldReader::CreateAsset(const ContentNode& node, std::string defaultName) {
    const ContentNode typeName = node.Require("type");
    const ObjectType* type = Application::current().types().Find(typeName.AsString());
    // An unknown type name leaves the object null, and the cast then gives null as well, so one
    // test covers both an unknown class and a class that is not an asset.
    std::unique_ptr<Object> object = type ? type->create() : nullptr;
    auto* asset = dynamic_cast<Asset*>(object.get());
    if (!asset) {
        typeName.Expected("the name of an asset class");
    }
    const std::optional<ContentNode> name = node.Find("name");
    if (name) {
        asset->name(name->AsString());
    } else {
        asset->name(std::move(defaultName));
    }
    return object;
}

void FieldReader::ReadAsset(Object& asset, const ContentNode& node) {
    Fields fields = Fields::Of(asset);
    // This reader has neither finder nor keeper: references inside an asset can name files but not
    // scene objects, and assets written in place inside it go to Resources::Adopt.
    FieldReader().Read(fields, node, {"type", "name"});
    CheckRules(fields, {&node, 1});
    Validate(node, [&] { asset.Validate(); });
}

} // namespace Engine
