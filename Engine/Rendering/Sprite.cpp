/*
 * Reads the opening tag of an SVG file for the facts that layout needs: size, border and pivot.
 * The rest of the picture is not parsed here; its whole text is kept as the source. Attributes are
 * found by text search and turned into numbers, and a malformed value throws an Error that names
 * the file. The stored size and pivot later give the bounds in world units.
 */
#include "Engine/Rendering/Sprite.h"

#include "Engine/Core/Error.h"
#include "Engine/Rendering/Viewport.h"

#include <charconv>
#include <optional>
#include <sstream>

namespace Engine {
namespace {

/// The value of an attribute of the root element, if it has one.
std::optional<std::string> AttributeOf(std::string_view element, std::string_view name) {
    size_t from = 0;
    // A match counts only after white space and before an equals sign. In stroke-width="2"
    // width="10" the first hit for width follows a hyphen, so the search moves on and returns 10.
    while ((from = element.find(name, from)) != std::string_view::npos) {
        const bool startsWord = from > 0 && std::isspace(static_cast<unsigned char>(element[from - 1]));
        size_t at = from + name.size();
        while (at < element.size() && std::isspace(static_cast<unsigned char>(element[at]))) {
            ++at;
        }
        if (startsWord && at < element.size() && element[at] == '=') {
            const size_t open = element.find_first_of("\"'", at);
            if (open == std::string_view::npos) {
                return std::nullopt;
            }
            // The value ends at the same kind of quote that opened it, so the other kind may
            // appear inside.
            const size_t close = element.find(element[open], open + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            return std::string(element.substr(open + 1, close - open - 1));
        }
        from += name.size();
    }
    return std::nullopt;
}

std::vector<float> NumbersIn(const std::string& text, const std::string& path, std::string_view what) {
    std::vector<float> numbers;
    std::string cleaned = text;
    // SVG lists may use commas or spaces; with commas replaced, "0,0,32,16" splits into four
    // words.
    std::ranges::replace(cleaned, ',', ' ');
    std::istringstream stream(cleaned);
    std::string word;
    while (stream >> word) {
        float value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // What follows the number must be nothing or px: "24px" gives 24, while "50%" throws.
        const std::string_view unit(end, static_cast<size_t>(word.data() + word.size() - end));
        if (error != std::errc{} || !(unit.empty() || unit == "px")) {
            throw Error("{}: expected {} in design pixels, not \"{}\"", path, what, text);
        }
        numbers.push_back(value);
    }
    return numbers;
}

} // namespace

std::unique_ptr<Object> Sprite::Import(const std::string& path, std::string bytes) {
    const size_t start = bytes.find("<svg");
    const size_t end = start == std::string::npos ? std::string::npos : bytes.find('>', start);
    if (end == std::string::npos) {
        throw Error("{}: expected an <svg> element", path);
    }
    // This view points into bytes, so bytes must not be moved away until the last attribute has
    // been read.
    const std::string_view root = std::string_view(bytes).substr(start, end - start);
    auto sprite = std::make_unique<Sprite>();

    const std::optional<std::string> width = AttributeOf(root, "width");
    const std::optional<std::string> height = AttributeOf(root, "height");
    if (width && height) {
        sprite->_size = {NumbersIn(*width, path, "a width").at(0), NumbersIn(*height, path, "a height").at(0)};
    } else if (const std::optional<std::string> box = AttributeOf(root, "viewBox")) {
        const std::vector<float> numbers = NumbersIn(*box, path, "a viewBox");
        if (numbers.size() != 4) {
            throw Error("{}: expected four numbers in the viewBox", path);
        }
        // A viewBox lists its origin first, then its width and height: "0 0 32 16" gives a size of
        // 32 by 16.
        sprite->_size = {numbers[2], numbers[3]};
    } else {
        throw Error("{}: expected width and height on the <svg> element", path);
    }
    if (sprite->_size.x <= 0 || sprite->_size.y <= 0) {
        throw Error("{}: expected a width and height above 0", path);
    }
    if (const std::optional<std::string> border = AttributeOf(root, "data-border")) {
        const std::vector<float> numbers = NumbersIn(*border, path, "a border");
        if (numbers.size() != 4) {
            throw Error("{}: expected data-border=\"left bottom right top\"", path);
        }
        sprite->_border = {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
    if (const std::optional<std::string> pivot = AttributeOf(root, "data-pivot")) {
        std::string cleaned = *pivot;
        std::ranges::replace(cleaned, ',', ' ');
        std::istringstream stream(cleaned);
        Vector2 value;
        // Only the first two numbers are read, and they are not limited to 0..1, so a pivot may
        // lie outside the picture.
        if (!(stream >> value.x >> value.y)) {
            throw Error("{}: expected data-pivot=\"x y\" as fractions", path);
        }
        sprite->_pivot = value;
    }
    sprite->_source = std::move(bytes);
    return sprite;
}

Rect Sprite::bounds() const {
    const Vector2 size = _size / Viewport::PixelsPerUnit;
    // The pivot becomes the origin. A picture 2 by 1 units with its pivot at 0.5, 0.5 starts at
    // -1, -0.5.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

} // namespace Engine
