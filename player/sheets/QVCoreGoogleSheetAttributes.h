#pragma once
// Marks of authored data: which sheet a list of rows comes from and which
// column fills a field of a row, with the validator and row-exporter contracts
// the editor-time import uses.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QVCore::GoogleSheets {

class QVCoreIGoogleSheetFieldValidator {
public:
    virtual ~QVCoreIGoogleSheetFieldValidator() = default;
    // The validation message for the value.
    virtual std::string Validate(const std::string& value, const void* context,
                                 const void* rootContext) = 0;
};

class QVCoreIGoogleSheetRowExporter {
public:
    virtual ~QVCoreIGoogleSheetRowExporter() = default;
    virtual char columnDelimiter() const = 0;
    virtual char rowDelimiter() const = 0;
    virtual std::vector<std::string> ExportHeader(const void* list, const void* context) = 0;
    virtual std::vector<std::string> ExportRow(const void* row, const void* list,
                                               const void* context) = 0;
    virtual std::vector<std::vector<std::string>> ExportRows(const void* list,
                                                             const void* context) = 0;
};

// Tab-separated rows, one per line; exports nothing until a subclass does.
class QVCoreGoogleSheetExporter : public QVCoreIGoogleSheetRowExporter {
public:
    char columnDelimiter() const override { return '\t'; }
    char rowDelimiter() const override { return '\n'; }
    std::vector<std::string> ExportHeader(const void*, const void*) override { return {}; }
    std::vector<std::string> ExportRow(const void*, const void*, const void*) override {
        return {};
    }
    std::vector<std::vector<std::string>> ExportRows(const void*, const void*) override {
        return {};
    }
};

using QVCoreRowExporterFactory = std::function<std::unique_ptr<QVCoreIGoogleSheetRowExporter>()>;
using QVCoreFieldValidatorFactory =
    std::function<std::unique_ptr<QVCoreIGoogleSheetFieldValidator>()>;

struct QVCoreGoogleSheetListAttribute {
    explicit QVCoreGoogleSheetListAttribute(std::string argSheetName,
                                            QVCoreRowExporterFactory argExportType = {})
        : sheetName(std::move(argSheetName)), exportType(std::move(argExportType)) {}
    std::string sheetName;
    QVCoreRowExporterFactory exportType;  // none: the list is not written back
};

struct QVCoreGoogleSheetFieldAttribute {
    // A column header, or a regular expression such as "^Line \d+$" that
    // matches numbered columns filling a list field.
    explicit QVCoreGoogleSheetFieldAttribute(std::string argColumnNamePattern,
                                             QVCoreFieldValidatorFactory argValidatorType = {})
        : columnNamePattern(std::move(argColumnNamePattern)),
          validatorType(std::move(argValidatorType)) {}
    std::string columnNamePattern;
    QVCoreFieldValidatorFactory validatorType;
};

// The base of data assets whose rows are filled from a sheet.
class QVCoreGoogleSheetImporter {
public:
    virtual ~QVCoreGoogleSheetImporter() = default;
};

}  // namespace QVCore::GoogleSheets
