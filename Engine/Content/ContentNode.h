#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Math.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A mistake in a content file. Its message names the file, the place in it, and what was expected.
class ContentError : public Error {
public:
    using Error::Error;
};

/// One value of a JSON content file that knows where it stands. Asking for the wrong type throws a ContentError.
class ContentNode {
public:
    /// `file` is only used in messages.
    static ContentNode Parse(std::string file, std::string_view text);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsString() const;
    /// `[x, y]`, or one number for both.
    Vector2 AsVector2() const;
    /// `[x, y, z]`, `[x, y]` with the given z, or one number for all three.
    Vector3 AsVector3(float missingZ = 0) const;
    Vector4 AsVector4() const;
    Color AsColor() const;

    std::vector<ContentNode> Elements() const;
    /// The members of an object in the order written; each knows its `key()`.
    std::vector<ContentNode> Members() const;
    std::optional<ContentNode> Find(std::string_view key) const;
    ContentNode Require(std::string_view key) const;
    /// Fails on a member with any other key.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    const std::string& key() const { return _key; }
    const std::string& file() const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with "expected ..., found ...".
    [[noreturn]] void Expected(std::string_view what) const;

private:
    struct Document;
    ContentNode(std::shared_ptr<const Document> document, const void* value, std::string key);

    std::shared_ptr<const Document> _document;
    const void* _value;
    std::string _key;
};

} // namespace Engine
