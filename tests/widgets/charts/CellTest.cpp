/*
 * Checks how a cell reads its text and how a packet turns raw entries into cells. A cell keeps its
 * text and derives a number, a display form and a value flag from it. A packet converts an entry
 * in the caller's own rows, so later reads find the same cell.
 */
#include "ChartData.h"

#include <cmath>

namespace widgets {

namespace {

struct Classified {
    std::string text;
    double value;
    std::string display;
    bool isvalue;
};

TEST(Cell, ClassifiesItsTextAsFormulaNumberOrPlainText)
{
    // A leading space makes the entry plain text, while trailing spaces are dropped. A formula
    // counts as a value but has no number yet and shows a blank. 1e999 is too large for a double,
    // so it stays text with value 0.
    for (const auto& [text, value, display, isvalue] : std::vector<Classified>{
             {"", 0, "", false},
             {" 12", 0, " 12", false},
             {"12  ", 12, "12", true},
             {"=A1+2", NOT_A_NUMBER, " ", true},
             {"007", 7, "7", true},
             {"-2.50", -2.5, "-2.5", true},
             {"1e3", 1000, "1000", true},
             {"0x1A", 26, "26", true},
             {"1e999", 0, "1e999", false},
             {"goals", 0, "goals", false},
         }) {
        Cell cell;
        cell.setcell(text);
        EXPECT_EQ(cell.string, text);
        EXPECT_EQ(cell.display, display) << text;
        EXPECT_EQ(cell.isvalue(), isvalue) << text;
        // NaN is unequal even to itself, so it needs its own check.
        if (std::isnan(value))
            EXPECT_TRUE(std::isnan(cell.value)) << text;
        else
            EXPECT_EQ(cell.value, value) << text;
    }
}

TEST(Cell, ValuesOutsidePlainRangeShowInExponentForm)
{
    EXPECT_EQ(formatit(1e21), "1e+21");
    EXPECT_EQ(formatit(-0.0000001), "-1e-7");
    // The smallest power of ten still written out; a tenth of it already takes an exponent.
    EXPECT_EQ(formatit(0.000001), "0.000001");
    EXPECT_EQ(formatit(0), "0");
}

TEST(Packet, TurnsTheCallersEntriesIntoCellsInPlaceAndKeepsThem)
{
    auto packet = packetOf({{"4", 7, NOT_A_NUMBER}, {"x"}});
    // A second handle on the same rows, through which the converted cells must show up.
    const Value rows = packet->localdata;

    const auto seven = packet->readlocal(0, 1);
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->string, "7");
    EXPECT_EQ(seven->value, 7);
    const auto nan = packet->readlocal(0, 2);
    EXPECT_EQ(nan->display, "NaN");
    EXPECT_EQ(nan->value, 0);
    EXPECT_FALSE(nan->isvalue());

    EXPECT_EQ(packet->readlocal(0, 1), seven);
    EXPECT_EQ(rows[0][1].object<Cell>(), seven);
    EXPECT_FALSE(packet->readlocal(1, 1)) << "a short row lacks its last entries";
    EXPECT_FALSE(packet->readlocal(2, 0)) << "no such row";
    EXPECT_EQ(packet->readlocal(1, 0)->display, "x");
    EXPECT_EQ(packet->readlocal(0, 0)->value, 4);
    for (const Value& row : rows.items())
        for (const Value& entry : row.items())
            EXPECT_TRUE(entry.object<Cell>());
}

TEST(Packet, ABlockOverOneEmptyRowHasOnePositionAndNoCell)
{
    auto packet = packetOf({{}});
    // packetOf gives an empty first row a last column of -1; 0 makes position (0, 0) lie within
    // the bounds while the row still has no entry.
    packet->jto = 0;
    EXPECT_FALSE(packet->readlocal(0, 0));
}

}  // namespace

}  // namespace widgets
