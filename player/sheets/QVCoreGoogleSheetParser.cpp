/*
 * Turns exported sheet text into header-to-cell maps in two passes: the text is cut into rows,
 * then each row into cells. Comma-separated text takes a quote-aware path through both passes,
 * while any other column delimiter gets a plain split in which quotes are ordinary characters. The
 * row pass leaves quotes in place because the cell pass still needs them to tell a delimiter from
 * cell content. The parser keeps no state between calls beyond its two delimiters.
 */
#include "player/sheets/QVCoreGoogleSheetParser.h"

namespace QVCore::GoogleSheets {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// Returns a view into s, so the result is valid only while the text behind s lives. Text made up
// wholly of white space gives an empty view.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(kWhiteSpace);
    return s.substr(first, last - first + 1);
}

// Gives one more piece than there are delimiters: "a\t\tb" gives "a", "" and "b", and empty text
// gives a single empty piece.
std::vector<std::string> SplitPlain(std::string_view text, char delimiter) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const auto pos = text.find(delimiter, start);
        if (pos == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

}  // namespace

std::vector<std::string> QVCoreGoogleSheetParser::SplitRows(std::string_view text) const {
    if (columnDelimiter != CSV_DELIMITER) return SplitPlain(text, rowDelimiter);
    std::vector<std::string> rows;
    std::string current;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // A doubled quote flips the state twice and so leaves it unchanged, which lets this
            // pass ignore escapes.
            quoted = !quoted;
            current += c;
        } else if (c == rowDelimiter && !quoted) {
            rows.push_back(std::move(current));
            current.clear();
            quoted = false;
        } else if (c == '\r' && !quoted && i + 1 < text.size() && text[i + 1] == rowDelimiter) {
            // dropped: a CR LF line end reads like LF
        } else {
            current += c;
        }
    }
    // Text that ends in a row delimiter adds no empty last row here, unlike the plain split, whose
    // empty last piece Parse skips as blank.
    if (!current.empty()) rows.push_back(std::move(current));
    return rows;
}

std::vector<std::string> QVCoreGoogleSheetParser::SplitLine(std::string_view row) const {
    if (columnDelimiter != CSV_DELIMITER) return SplitPlain(row, columnDelimiter);
    std::vector<std::string> cells;
    std::string current;
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (!quoted) {
            if (c == '"') {
                quoted = true;
            } else if (c == columnDelimiter) {
                cells.push_back(std::move(current));
                current.clear();
            } else {
                current += c;
            }
        } else if (c == '"') {
            // A doubled quote inside a quoted cell stands for one quote, and the extra step over
            // the second keeps it from closing the cell.
            if (i + 1 < row.size() && row[i + 1] == '"') {
                current += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else {
            current += c;
        }
    }
    // The last cell has no delimiter after it, so it is added here even when empty: "a," gives "a"
    // and "".
    cells.push_back(std::move(current));
    return cells;
}

std::vector<QVCoreGoogleSheetParser::Row> QVCoreGoogleSheetParser::Parse(
    std::string_view text) const {
    std::vector<Row> out;
    const std::vector<std::string> rows = SplitRows(text);
    if (rows.size() <= 1) return out;
    std::vector<std::string> header = SplitLine(rows[0]);
    for (std::string& cell : header) cell = std::string(Trim(cell));
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // Tabs count as white space, so a tab-separated row of empty cells is blank, whereas the
        // comma-separated row ",," is not and yields empty cells.
        if (Trim(rows[r]).empty()) continue;
        const std::vector<std::string> cells = SplitLine(rows[r]);
        Row row;
        // Cells beyond the header are dropped, and a short row has no entry at all for its missing
        // columns, so a reader must expect absent keys.
        const std::size_t n = std::min(header.size(), cells.size());
        for (std::size_t i = 0; i < n; ++i) row[header[i]] = std::string(Trim(cells[i]));
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace QVCore::GoogleSheets
