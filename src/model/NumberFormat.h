#pragma once
// Number formatting with digit patterns.
//
// Pattern characters: "0" a digit that is always shown, "#" a digit shown
// only when significant, "." the decimal point, "," the thousands separator,
// a leading "-" the sign of a negative value. The value is rounded to as many
// decimals as the pattern has digit places after the point. The decimal point
// is always ".", whatever the locale.
//
// Renderings the patterns leave open, chosen once for the whole program:
// - at least one integer digit is shown (0.5 with "#.0" gives "0.5");
// - after the point every place up to the last "0" is shown, and the "#"
//   places beyond it drop trailing zeros; a point with no digit after it is
//   dropped ("##.#" gives "12" for 12.0 and "12.5" for 12.5);
// - a negative value always shows its minus sign, unless it rounds to zero;
// - a value that is not a number, or infinite, gives "NaN", "Inf" or "-Inf".

#include <string>
#include <string_view>

namespace orrelux {

std::string FormatNumber(double value, std::string_view pattern);

}  // namespace orrelux
