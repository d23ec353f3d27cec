#pragma once

#include "Engine/Content/ContentNode.h"
#include "Engine/Reflection/Fields.h"

namespace Engine {

/// Sets described fields from content, and holds them to their rules.
class FieldReader {
public:
    /// Finds the scene object that a path such as "./Label" or "#Door" means.
    using ObjectFinder = std::function<Object&(const ContentNode& node, std::string_view path)>;

    /// Takes an asset written in place of a reference; without one, it is kept until shutdown.
    using AssetKeeper = std::function<void(std::unique_ptr<Object>)>;

    /// Without a finder, references can only name files.
    explicit FieldReader(ObjectFinder findObject = {}, AssetKeeper keepAsset = {})
        : _findObject(std::move(findObject)), _keepAsset(std::move(keepAsset)) {}

    /// `otherKeys` are the members of the node that the caller reads itself.
    void Read(Fields& fields, const ContentNode& node, std::initializer_list<std::string_view> otherKeys = {}) const;

    /// Checks each field's rules. A failure names the field's place in the last of `sources` that sets it.
    static void CheckRules(Fields& fields, std::span<const ContentNode> sources);
    /// Runs a Validate function, and gives what it throws the node's place.
    static void Validate(const ContentNode& node, const std::function<void()>& validate);

    /// Makes the asset that the node's "type" names, without reading it yet.
    static std::unique_ptr<Object> CreateAsset(const ContentNode& node, std::string defaultName);
    static void ReadAsset(Object& asset, const ContentNode& node);

private:
    void ReadValue(const ValueType& type, void* value, const ContentNode& node) const;
    void ReadReference(const ValueType& type, void* value, const ContentNode& node) const;
    Object& FindTarget(const ContentNode& node, std::string_view reference) const;

    ObjectFinder _findObject;
    AssetKeeper _keepAsset;
};

} // namespace Engine
