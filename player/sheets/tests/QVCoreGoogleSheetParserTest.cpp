/*
 * Checks the parser through Parse alone, with one parser per format and line feeds between rows.
 * The cases cover text without data rows, quoting, blank rows, empty edge cells and rows whose
 * length differs from the header's.
 */
#include <gtest/gtest.h>

#include "player/sheets/QVCoreGoogleSheetParser.h"

namespace {

using QVCore::GoogleSheets::QVCoreGoogleSheetParser;
using QVCore::GoogleSheets::SheetFormat;
using Row = QVCoreGoogleSheetParser::Row;

QVCoreGoogleSheetParser Csv() {
    return {QVCoreGoogleSheetParser::GetDelimiter(SheetFormat::CSV), '\n'};
}
QVCoreGoogleSheetParser Tsv() {
    return {QVCoreGoogleSheetParser::GetDelimiter(SheetFormat::TSV), '\n'};
}

TEST(QVCoreGoogleSheetParser, HeaderOnlyOrEmptyGivesNoRows) {
    EXPECT_TRUE(Csv().Parse("").empty());
    EXPECT_TRUE(Csv().Parse("A,B").empty());
    // The plain split yields an empty second row after the line feed, which has to be skipped as
    // blank.
    EXPECT_TRUE(Tsv().Parse("A\tB\n").empty());
}

TEST(QVCoreGoogleSheetParser, QuotedCsvCellsKeepCommasQuotesAndLineFeeds) {
    // The line feed after the doubled quotes lies inside a quoted cell and stays, while the CR LF
    // pairs outside quotes end rows and the empty line between them gives none.
    const auto rows = Csv().Parse("Id,Line 1\r\n7,\"Hi, \"\"you\"\"\nthere\"\r\n\r\n8,plain\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (Row{{"Id", "7"}, {"Line 1", "Hi, \"you\"\nthere"}}));
    EXPECT_EQ(rows[1], (Row{{"Id", "8"}, {"Line 1", "plain"}}));
}

TEST(QVCoreGoogleSheetParser, TsvKeepsEmptyEdgeCellsInTheirColumns) {
    // An empty first cell stays in its column: nothing shifts left.
    const auto rows = Tsv().Parse("A\tB\tC\r\n\tx\t\r\n \t \t \r\nq\tw\te\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (Row{{"A", ""}, {"B", "x"}, {"C", ""}}));
    EXPECT_EQ(rows[1], (Row{{"A", "q"}, {"B", "w"}, {"C", "e"}}));
}

TEST(QVCoreGoogleSheetParser, ShortAndLongRowsAndRepeatedHeaders) {
    const auto rows = Csv().Parse("A,B,A\n1\n1,2,3,4\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (Row{{"A", "1"}}));
    EXPECT_EQ(rows[1], (Row{{"A", "3"}, {"B", "2"}}));  // the later column wins
}

}  // namespace
