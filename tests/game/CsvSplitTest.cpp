// The line and grid splitting of the data table reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/CSVReader.h"

namespace {

using Cells = std::vector<std::string>;

struct LineCase {
    const char* name;
    std::string line;
    Cells cells;
};

class SplitCsvLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(SplitCsvLineTest, GivesTheCellsInOrder) {
    EXPECT_EQ(CSVReader::SplitCsvLine(GetParam().line), GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCsvLineTest,
    testing::Values(
        LineCase{"Plain", "a,b,c", {"a", "b", "c"}}, LineCase{"EmptyMiddleCell", "a,,c", {"a", "", "c"}},
        LineCase{"LeadingComma", ",a", {"", "a"}}, LineCase{"TrailingCommaGivesNoCell", "a,", {"a"}},
        LineCase{"TwoTrailingCommas", "a,,", {"a", ""}},
        LineCase{"CarriageReturnGivesOneMoreEmptyCell", "a,b\r", {"a", "b", ""}},
        LineCase{"QuotedCommaStaysInOneCell", "\"3_2,5_1\",4", {"3_2,5_1", "4"}},
        LineCase{"DoubledQuotesStayDoubledInTheLine", "\"say \"\"hi\"\"\",x", {"say \"\"hi\"\"", "x"}},
        LineCase{"EmptyQuotedCellIsABareCell", "\"\",x", {"\"\"", "x"}},
        // Quote pairs inside a quoted cell are an escaped quote, so "a""b" is one cell (a"b after the grid
        // step); quoted texts apart from each other give a cell each.
        LineCase{"DoubledQuoteBetweenTexts", "\"a\"\"b\"", {"a\"\"b"}},
        LineCase{"TwoQuotedTextsWithoutComma", "\"a\" \"b\"", {"a", " \"b\""}},
        LineCase{"QuotedTextThenMoreText", "\"a\"b,c", {"a", "b", "c"}},
        LineCase{"QuotesSeparatedByAComma", "\"a\",\"b\"", {"a", "b"}},
        LineCase{"OpeningQuoteWithoutClosing", "\"abc,d", {"\"abc", "d"}},
        LineCase{"QuoteInsideBareCellStays", "ab\"c,d", {"ab\"c", "d"}},
        LineCase{"SpacesArePartOfCells", " a , b ", {" a ", " b "}},
        LineCase{"QuotedCellMayHoldACarriageReturn", "\"a\rb\",c", {"a\rb", "c"}},
        LineCase{"EmptyLine", "", {}}, LineCase{"OnlyACarriageReturn", "\r", {""}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(SplitCsvGridTest, HasOneMoreColumnAndRowThanTheTextAndAbsentCellsBeyondIt) {
    CsvGrid grid = CSVReader::SplitCsvGrid("h1,h2,h3\na,b\n");
    // Lines: "h1,h2,h3", "a,b" and the empty piece after the final line feed.
    EXPECT_EQ(grid.LineCount(), 3);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.Columns(), 4);
    ASSERT_NE(grid.Cell(1, 1), nullptr);
    EXPECT_EQ(*grid.Cell(1, 1), "b");
    EXPECT_EQ(grid.Cell(2, 1), nullptr);  // the short line leaves its cell absent
    EXPECT_EQ(grid.Cell(0, 2), nullptr);  // the empty last line has no cells
    EXPECT_EQ(grid.Cell(3, 0), nullptr);  // last column
    EXPECT_EQ(grid.Cell(0, 3), nullptr);  // last row
}

TEST(SplitCsvGridTest, AbsentIsNotEmpty) {
    CsvGrid grid = CSVReader::SplitCsvGrid("a,,c");
    ASSERT_NE(grid.Cell(1, 0), nullptr);
    EXPECT_EQ(*grid.Cell(1, 0), "");
    EXPECT_EQ(grid.Cell(3, 0), nullptr);
}

TEST(SplitCsvGridTest, ReducesDoubledQuotesInEveryCell) {
    CsvGrid grid = CSVReader::SplitCsvGrid("\"say \"\"hi\"\"\",\"\"\n");
    EXPECT_EQ(*grid.Cell(0, 0), "say \"hi\"");
    EXPECT_EQ(*grid.Cell(1, 0), "\"");  // an empty quoted cell ends up as one quote
}

TEST(SplitCsvGridTest, CarriageReturnLineFeedTablesGetAnExtraEmptyLastCell) {
    CsvGrid grid = CSVReader::SplitCsvGrid("a,b\r\nc,d\r\n");
    EXPECT_EQ(grid.LineCount(), 3);
    EXPECT_EQ(*grid.Cell(1, 1), "d");
    ASSERT_NE(grid.Cell(2, 1), nullptr);
    EXPECT_EQ(*grid.Cell(2, 1), "");
}

TEST(SplitCsvGridTest, EmptyTextIsOneEmptyLine) {
    CsvGrid grid = CSVReader::SplitCsvGrid("");
    EXPECT_EQ(grid.LineCount(), 1);
    EXPECT_EQ(grid.Columns(), 1);
    EXPECT_EQ(grid.Cell(0, 0), nullptr);
}

// The cells view the grid's own buffers: copies and moves of a grid, made from short texts (kept inside
// the string object itself) and read after the original is gone, still give every cell.
TEST(SplitCsvGridTest, CellsStayValidInCopiesAndMovesOfTheGrid) {
    CsvGrid copy, moved;
    {
        std::string text = "x,\"q\"\"\"";
        CsvGrid original = CSVReader::SplitCsvGrid(text);
        copy = original;
        moved = std::move(original);
        text.assign(text.size(), '#');
    }
    for (const CsvGrid* grid : {&copy, &moved}) {
        ASSERT_NE(grid->Cell(1, 0), nullptr);
        EXPECT_EQ(*grid->Cell(0, 0), "x");
        EXPECT_EQ(*grid->Cell(1, 0), "q\"");
    }
}

}  // namespace
