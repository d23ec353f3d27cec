/*
 * Parses JSON text and hands it out as nodes that check what they are asked for. A node points
 * into a tree that it shares with the nodes drawn from it, so any one of them keeps the whole tree
 * alive. The As methods, Elements, Members and Find test the kind of value and turn to Expected on
 * a mismatch. Expected quotes the value and calls Fail, which works out the path from the root and
 * throws a ContentError.
 */
#include "Engine/Content/ContentNode.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <set>

namespace Engine {
namespace {

using ContentJson = nlohmann::ordered_json;

// Also bounds the recursion of PathTo, which goes one call deeper for each level.
constexpr int DeepestNesting = 100;

const ContentJson& JsonOf(const void* value) {
    return *static_cast<const ContentJson*>(value);
}

/// Worked out only for a message, so that reading good content builds no paths.
std::optional<std::string> PathTo(const ContentJson& wanted, const ContentJson& from) {
    // Compares addresses, not values, so that equal values in different places are told apart; the
    // wanted value must lie inside this very tree.
    if (&wanted == &from) {
        return "";
    }
    if (!from.is_structured()) {
        return std::nullopt;
    }
    for (const auto& item : from.items()) {
        if (const std::optional<std::string> rest = PathTo(wanted, item.value())) {
            if (from.is_object()) {
                // Each level puts its own step before the rest, so the result reads from the root,
                // such as ".items[0].speed".
                return "." + item.key() + *rest;
            }
            // An element with a "name" is shown by it, quoted, as in ["Door"]; others by their
            // index from 0. For a value that is no object, find gives end().
            const auto name = item.value().find("name");
            return fmt::format("[{}]{}", name == item.value().end() ? item.key() : name->dump(), *rest);
        }
    }
    return std::nullopt;
}

// Both bounds are inclusive. An element that is no number fails with its own path, while a wrong
// count is reported for the list as a whole. Callers can index up to `fewest` without another
// check.
std::vector<float> ReadNumbers(const ContentNode& node, size_t fewest, size_t most, std::string_view expected) {
    if (!node.IsList()) {
        node.Expected(expected);
    }
    std::vector<float> numbers;
    for (const ContentNode& element : node.Elements()) {
        numbers.push_back(element.AsFloat());
    }
    if (numbers.size() < fewest || numbers.size() > most) {
        node.Expected(expected);
    }
    return numbers;
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only the JSON tree's own destructor may run out of memory freeing it.
struct ContentNode::Document {
    std::string file;
    ContentJson root;
};

ContentNode::ContentNode(std::shared_ptr<const Document> document, const void* value, std::string key)
    : _document(std::move(document)), _value(value), _key(std::move(key)) {}

ContentNode ContentNode::Parse(std::string file, std::string_view text) {
    // The parser would let a repeated key silently replace the first.
    std::vector<std::set<std::string>> openObjects;
    const auto check = [&](int depth, ContentJson::parse_event_t event, const ContentJson& parsed) {
        if (depth > DeepestNesting) {
            throw ContentError("{}: expected at most {} levels of nesting", file, DeepestNesting);
        }
        if (event == ContentJson::parse_event_t::object_start) {
            openObjects.emplace_back();
        } else if (event == ContentJson::parse_event_t::object_end) {
            openObjects.pop_back();
        } else if (event == ContentJson::parse_event_t::key &&
                   !openObjects.back().insert(parsed.get<std::string>()).second) {
            throw ContentError("{}: the key {} stands twice in one object", file, parsed.dump());
        }
        return true;
    };
    const auto document = std::make_shared<Document>();
    try {
        document->root = ContentJson::parse(text, check);
    } catch (const ContentJson::exception& error) {
        const std::string_view problem = error.what();
        // The library's messages begin with an identifier in brackets; the text is taken from
        // after it.
        throw ContentError("{}: {}", file, problem.substr(problem.find("] ") + 2));
    }
    // Moved only now, because the callback and the error message above still use the name.
    document->file = std::move(file);
    // The root has an empty key, as list elements do.
    return {document, &document->root, {}};
}

bool ContentNode::IsNull() const {
    return JsonOf(_value).is_null();
}

bool ContentNode::IsNumber() const {
    return JsonOf(_value).is_number();
}

bool ContentNode::IsString() const {
    return JsonOf(_value).is_string();
}

bool ContentNode::IsList() const {
    return JsonOf(_value).is_array();
}

bool ContentNode::IsObject() const {
    return JsonOf(_value).is_object();
}

bool ContentNode::AsBool() const {
    if (!JsonOf(_value).is_boolean()) {
        Expected("true or false");
    }
    return JsonOf(_value).get<bool>();
}

int ContentNode::AsInt() const {
    const ContentJson& json = JsonOf(_value);
    using Limits = std::numeric_limits<int>;
    // A number written with a fraction is refused even when it is whole: 3 passes and 3.0 does
    // not. The range is compared as double, before narrowing, so 2147483648 is refused instead of
    // wrapping.
    if (!json.is_number_integer() || json.get<double>() < Limits::min() || json.get<double>() > Limits::max()) {
        Expected("a whole number");
    }
    return json.get<int>();
}

float ContentNode::AsFloat() const {
    // Checked as double first: 1e39 is a valid double but too large for a float.
    if (!IsNumber() || std::abs(JsonOf(_value).get<double>()) > std::numeric_limits<float>::max()) {
        Expected("a number");
    }
    return JsonOf(_value).get<float>();
}

// The reference points into the shared tree and is valid while some node of it lives.
const std::string& ContentNode::AsString() const {
    if (!IsString()) {
        Expected("a text");
    }
    return JsonOf(_value).get_ref<const std::string&>();
}

Vector2 ContentNode::AsVector2() const {
    if (IsNumber()) {
        return Vector2(AsFloat());
    }
    const std::vector<float> numbers = ReadNumbers(*this, 2, 2, "[x, y]");
    return {numbers[0], numbers[1]};
}

Vector3 ContentNode::AsVector3(float missingZ) const {
    if (IsNumber()) {
        return Vector3(AsFloat());
    }
    const std::vector<float> numbers = ReadNumbers(*this, 2, 3, "[x, y] or [x, y, z]");
    // [1, 2] gives 1, 2 and missingZ; a third number takes its place.
    return {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : missingZ};
}

Vector4 ContentNode::AsVector4() const {
    if (IsNumber()) {
        return Vector4(AsFloat());
    }
    const std::vector<float> numbers = ReadNumbers(*this, 4, 4, "a list of four numbers");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Color ContentNode::AsColor() const {
    constexpr std::string_view Forms = R"(a colour: "#rrggbb", "#rrggbbaa" or a list of three or four numbers)";
    // Whatever is not a text goes through the list check, so null or an object is reported with
    // the same list of forms. Numbers in a list are taken as they are, without clamping.
    if (!IsString()) {
        const std::vector<float> numbers = ReadNumbers(*this, 3, 4, Forms);
        return {numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : 1};
    }
    // Seven characters are "#rrggbb", which gets an opaque alpha, so that only the nine-character
    // form is left to parse.
    const std::string text = AsString().size() == 7 ? AsString() + "ff" : AsString();
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    // from_chars stops at the first character that is no hex digit, so reaching the end proves
    // that all eight are digits. Eight digits fill 32 bits exactly and cannot overflow.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        Expected(Forms);
    }
    // "#ff8000" becomes the bits ff8000ff: red 255 / 255 = 1, green 128 / 255, about 0.5, blue 0
    // and alpha 1.
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xffu) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::vector<ContentNode> ContentNode::Elements() const {
    if (!IsList()) {
        Expected("a list");
    }
    std::vector<ContentNode> elements;
    for (const ContentJson& element : JsonOf(_value)) {
        elements.push_back({_document, &element, {}});
    }
    return elements;
}

std::vector<ContentNode> ContentNode::Members() const {
    if (!IsObject()) {
        Expected("an object");
    }
    std::vector<ContentNode> members;
    // In the order of the file, which ordered_json keeps.
    for (const auto& item : JsonOf(_value).items()) {
        members.push_back({_document, &item.value(), item.key()});
    }
    return members;
}

// Empty only when the key is absent: a key whose value is null is found, and IsNull tells the
// difference. Asking a value that is no object throws.
std::optional<ContentNode> ContentNode::Find(std::string_view key) const {
    if (!IsObject()) {
        Expected("an object");
    }
    const auto found = JsonOf(_value).find(std::string(key));
    if (found == JsonOf(_value).end()) {
        return std::nullopt;
    }
    return ContentNode(_document, &*found, std::string(key));
}

ContentNode ContentNode::Require(std::string_view key) const {
    const std::optional<ContentNode> found = Find(key);
    if (!found) {
        Fail(fmt::format("expected the key \"{}\"", key));
    }
    return *found;
}

void ContentNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // Throws at the first unknown key, with that member's path and not the object's.
    for (const ContentNode& member : Members()) {
        if (std::ranges::find(keys, member.key()) == keys.end()) {
            member.Fail(fmt::format("unknown key; expected one of {}", fmt::join(keys, ", ")));
        }
    }
}

const std::string& ContentNode::file() const {
    return _document->file;
}

void ContentNode::Fail(std::string_view problem) const {
    const std::string path = PathTo(JsonOf(_value), _document->root).value_or("");
    // The root has no path, so its message names the file alone.
    if (path.empty()) {
        throw ContentError("{}: {}", file(), problem);
    }
    // Drops the leading dot: ".items[0].speed" is shown as "items[0].speed". A path that starts
    // with a list keeps its bracket.
    throw ContentError("{}: {}: {}", file(), path.substr(path.starts_with('.') ? 1 : 0), problem);
}

void ContentNode::Expected(std::string_view what) const {
    constexpr size_t LongestQuote = 60;
    // On one line, and with everything beyond ASCII escaped, so cutting at 60 bytes cannot split a
    // character.
    const std::string found = JsonOf(_value).dump(-1, ' ', true);
    Fail(fmt::format("expected {}, found {}{}", what, found.substr(0, LongestQuote),
                     found.size() > LongestQuote ? "..." : ""));
}

} // namespace Engine
