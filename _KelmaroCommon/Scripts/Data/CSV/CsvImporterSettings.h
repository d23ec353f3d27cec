#pragma once

#include "_KelmaroCommon/Scripts/Prelude.h"

namespace Kelmaro::Common {

/// How a spreadsheet export feeds a property.
enum class ConfigPropertyType {
    VerticalList,
    HorizontalList,
    VerticalProperty,
    HorizontalProperty,
    HorizontalPropertyToAsset,
    CreateObjectsListFromHorizontalList,
    CreateAssetsFromHorizontalList,
};

/// Which spreadsheet exports the import tool reads into which assets and properties.
class CsvImporterSettings final : public Asset {
public:
    enum class TargetType { One, Many, CreateAssets };

    /// One sheet of one spreadsheet, and the property that it fills.
    struct Entry {
        std::string xlsFileName;
        std::string sheetName;
        ConfigPropertyType propertyType = ConfigPropertyType::VerticalList;
        std::string propertyName;
        std::string propertyRelative;
        bool ignoreMissingProperties = false;

        /// Whether the file, wherever it lies, is this spreadsheet's export: "export_<xlsFileName>.csv".
        bool IsMatch(std::string_view filePath) const;

        void Describe(Fields& fields);
    };

    TargetType targetType = TargetType::One;
    Ref<Asset> target;
    std::string targetsPath;
    std::string idColumnName;
    std::string assetTypeName;
    std::string createdAssetsName;
    std::vector<Entry> entries;

    void Describe(Fields& fields) override;
};

} // namespace Kelmaro::Common
