#pragma once
// Parses tab- and comma-separated sheet exports into rows that map each
// column header to its cell. Comma-separated text honours double quotes:
// a quoted cell keeps delimiters and line feeds, and "" inside it is one quote.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace QVCore::GoogleSheets {

enum class SheetFormat : int { TSV = 0, CSV = 1 };

class QVCoreGoogleSheetParser {
public:
    static constexpr char CSV_DELIMITER = ',';
    static constexpr char TSV_DELIMITER = '\t';
    static constexpr char NEWLINE_DELIMITER = '\n';
    using Row = std::map<std::string, std::string>;

    QVCoreGoogleSheetParser(char argColumnDelimiter, char argRowDelimiter)
        : columnDelimiter(argColumnDelimiter), rowDelimiter(argRowDelimiter) {}
    virtual ~QVCoreGoogleSheetParser() = default;

    static char GetDelimiter(SheetFormat format) {
        return format == SheetFormat::CSV ? CSV_DELIMITER : TSV_DELIMITER;
    }

    // The first row is the header; blank data rows are skipped. Each cell is
    // trimmed of white space (carriage returns included) on its own, so empty
    // edge cells keep their columns.
    virtual std::vector<Row> Parse(std::string_view text) const;

    std::vector<std::string> SplitRows(std::string_view text) const;
    std::vector<std::string> SplitLine(std::string_view row) const;

private:
    char columnDelimiter;
    char rowDelimiter;
};

}  // namespace QVCore::GoogleSheets
