/*
 * Turns the raw text of a data entry into the number a chart draws and the text it shows. Both are
 * derived when the text is set, while the test for being a value reads the raw text again each
 * time.
 */
#include "widgets/charts/Cell.h"

#include <cmath>

namespace widgets {

namespace {

constexpr char FORMULA = '=';
constexpr char BLANK = ' ';

/// The number that the whole text spells, or not-a-number. Infinities make no chart scale, so they are text here.
double numberIn(std::string_view text)
{
    // A leading space makes the entry plain text, so " 5" is no value although "5" is one.
    if (text.empty() || text.front() == BLANK)
        return NOT_A_NUMBER;
    const double number = toNumber(text);
    return std::isfinite(number) ? number : NOT_A_NUMBER;
}

}  // namespace

void Cell::setcell(std::string_view text)
{
    string = text;
    if (!text.empty() && text.front() == FORMULA) {
        display = " ";
        return;
    }
    const double number = numberIn(text);
    if (std::isnan(number)) {
        display = text;
        value = 0;
        return;
    }
    value = number;
    display = formatit(number);
}

bool Cell::isvalue() const
{
    if (!string.empty() && string.front() == FORMULA)
        return true;
    return !std::isnan(numberIn(string));
}

double cellvalue(const Cell* cell)
{
    return cell && cell->isvalue() && !std::isnan(cell->value) ? cell->value : 0;
}

std::string formatit(double value)
{
    // Negative zero is not below 0, so it takes the second branch, where abs drops its sign.
    return value < 0 ? "-" + numberText(-value) : numberText(std::abs(value));
}

}  // namespace widgets
