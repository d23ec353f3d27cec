/*
 * Matches export files to import entries by name and lists the settings' fields.
 */
#include "_KelmaroCommon/Scripts/Data/CSV/CsvImporterSettings.h"

namespace Kelmaro::Common {

bool CsvImporterSettings::Entry::IsMatch(std::string_view filePath) const {
    // Exports may come from any system, so either separator ends a folder.
    const size_t slash = filePath.find_last_of("/\\");
    // "data/export_Items.csv" gives "export_Items.csv". A path that ends in a separator gives an
    // empty name, which matches no entry.
    const std::string_view fileName = slash == std::string_view::npos ? filePath : filePath.substr(slash + 1);
    // The comparison is exact, including case. sheetName plays no part, so entries for several
    // sheets of one spreadsheet all match the same file.
    return fileName == "export_" + xlsFileName + ".csv";
}

void CsvImporterSettings::Entry::Describe(Fields& fields) {
    fields.Add("xlsFileName", xlsFileName);
    fields.Add("sheetName", sheetName);
    fields.Add("propertyType", propertyType);
    fields.Add("propertyName", propertyName);
    fields.Add("propertyRelative", propertyRelative);
    fields.Add("ignoreMissingProperties", ignoreMissingProperties);
}

void CsvImporterSettings::Describe(Fields& fields) {
    fields.Add("targetType", targetType);
    fields.Add("target", target).Tooltip("The asset to fill.");
    fields.Add("targetsPath", targetsPath);
    fields.Add("idColumnName", idColumnName);
    fields.Add("assetTypeName", assetTypeName).Tooltip("The class of the assets to create.");
    fields.Add("createdAssetsName", createdAssetsName);
    fields.Add("entries", entries);
}

} // namespace Kelmaro::Common
