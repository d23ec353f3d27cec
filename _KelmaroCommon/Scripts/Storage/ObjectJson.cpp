/*
 * Turns described values into JSON text and back by walking their type descriptions. ToJson and
 * FromJson recurse through lists and records down to single values, and both use PartsOf for
 * vectors and colours. Inside, anything that does not fit throws; WriteValue and ReadValue catch
 * this and report failure for the whole value.
 */
#include "_KelmaroCommon/Scripts/Storage/ObjectJson.h"

#include "_KelmaroCommon/Scripts/Prelude.h"

#include <nlohmann/json.hpp>

namespace Kelmaro::Common::ObjectJson {
namespace {

using Json = nlohmann::ordered_json;

/// The floats of a vector or a colour, by the names they are stored under.
std::vector<std::pair<const char*, float*>> PartsOf(ValueKind kind, void* value) {
    // The pointers lead into the value itself, so one table of names serves both writing and
    // reading.
    switch (kind) {
    case ValueKind::Vector2: {
        auto& vector = *static_cast<Vector2*>(value);
        return {{"x", &vector.x}, {"y", &vector.y}};
    }
    case ValueKind::Vector3: {
        auto& vector = *static_cast<Vector3*>(value);
        return {{"x", &vector.x}, {"y", &vector.y}, {"z", &vector.z}};
    }
    case ValueKind::Vector4: {
        auto& vector = *static_cast<Vector4*>(value);
        return {{"x", &vector.x}, {"y", &vector.y}, {"z", &vector.z}, {"w", &vector.w}};
    }
    case ValueKind::Color: {
        auto& color = *static_cast<Color*>(value);
        return {{"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}};
    }
    default:
        throw Error("This kind of value has no stored form.");
    }
}

Json FloatToJson(float number) {
    // The library would write such a number as null, which could not be read back as a float.
    if (!std::isfinite(number)) {
        throw Error("JSON has no such number.");
    }
    return number;
}

int IntFromJson(const Json& json) {
    // Going through double lets a stored float be read as an int, rounded to the nearest: 2.7
    // gives 3, and with the default rounding mode 2.5 gives 2, the even neighbour.
    const double number = std::nearbyint(json.get<double>());
    // Must come before the cast, which is undefined for a double outside the range of int.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw Error("The number is too large.");
    }
    return static_cast<int>(number);
}

Json ToJson(const ValueType& type, void* value) {
    // Starting with the right kind matters for an empty list: it is written as [] and not as null,
    // which FromJson would refuse.
    Json json = type.kind == ValueKind::List ? Json::array() : Json::object();
    switch (type.kind) {
    case ValueKind::Bool:
        return *static_cast<bool*>(value);
    case ValueKind::Int:
        return *static_cast<int*>(value);
    case ValueKind::Float:
        return FloatToJson(*static_cast<float*>(value));
    case ValueKind::String:
        return *static_cast<std::string*>(value);
    case ValueKind::Enum:
        return type.getEnum(value);
    case ValueKind::List:
        for (size_t i = 0; i < type.size(value); ++i) {
            json.push_back(ToJson(type.element(), type.at(value, i)));
        }
        return json;
    case ValueKind::Record:
        // Fields is declared in the loop head so that it lives until the loop ends. The ordered
        // JSON type keeps the members in the order they are visited.
        for (Fields fields = Fields::OfRecord(type, value); const Field& field : fields.all()) {
            json[std::string(field.name)] = ToJson(*field.type, field.address);
        }
        return json;
    default:
        for (const auto& [name, part] : PartsOf(type.kind, value)) {
            json[name] = FloatToJson(*part);
        }
        return json;
    }
}

void FromJson(const ValueType& type, void* value, const Json& json) {
    switch (type.kind) {
    case ValueKind::Bool:
        json.get_to(*static_cast<bool*>(value));
        break;
    case ValueKind::Int:
        *static_cast<int*>(value) = IntFromJson(json);
        break;
    case ValueKind::Float:
        json.get_to(*static_cast<float*>(value));
        break;
    case ValueKind::String:
        json.get_to(*static_cast<std::string*>(value));
        break;
    case ValueKind::Enum:
        type.setEnum(value, IntFromJson(json));
        break;
    case ValueKind::List: {
        // Throws when the JSON is not an array, before the list is touched.
        const auto& elements = json.get_ref<const Json::array_t&>();
        type.reset(value, elements.size());
        for (size_t i = 0; i < elements.size(); ++i) {
            FromJson(type.element(), type.at(value, i), elements[i]);
        }
        break;
    }
    case ValueKind::Record: {
        Fields fields = Fields::OfRecord(type, value);
        // Goes by the members of the text, not of the record: unknown names are skipped, and
        // fields without a member keep what they had.
        for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
            if (const Field* field = fields.Find(name)) {
                FromJson(*field->type, field->address, member);
            }
        }
        break;
    }
    default:
        // Unlike a record, a vector or colour needs all its parts: {"x":1,"y":2} fails as a
        // Vector3, because at throws for the missing z.
        for (const auto& [name, part] : PartsOf(type.kind, value)) {
            json.at(name).get_to(*part);
        }
    }
}

} // namespace

std::optional<std::string> WriteValue(const ValueType& type, void* value) {
    try {
        // dump throws too, for a string that is not valid UTF-8.
        return ToJson(type, value).dump();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool ReadValue(const ValueType& type, void* value, std::string_view json) {
    try {
        // The value is filled in place, so after a failure it may be partly overwritten; Read then
        // discards it.
        FromJson(type, value, Json::parse(json));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace Kelmaro::Common::ObjectJson
