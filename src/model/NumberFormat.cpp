/*
 * Formats a number by a pattern such as "#,##0.0#". The zeros before the point set the fewest
 * integer digits (at least one), and a comma there turns on groups of three. After the point, '0'
 * and '#' set the most decimals and the last '0' sets the fewest. NaN and infinities get fixed
 * words.
 */
#include "model/NumberFormat.h"

#include <charconv>
#include <cmath>

namespace orrelux {

std::string FormatNumber(double value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";

    const auto point = pattern.find('.');
    const std::string_view integerPart = pattern.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);

    int minIntegerDigits = 0;
    bool grouping = false;
    for (char c : integerPart) {
        if (c == '0') ++minIntegerDigits;
        if (c == ',') grouping = true;
    }
    if (minIntegerDigits < 1) minIntegerDigits = 1;

    // With "0.0#", decimals is 2 and minDecimals 1, so 1.5 shows as "1.5" and 1.257 as "1.26".
    int decimals = 0;
    int minDecimals = 0;
    for (char c : fractionPart) {
        if (c == '0' || c == '#') ++decimals;
        if (c == '0') minDecimals = decimals;
    }

    // Round the shortest decimal text that reads back as the value, half away
    // from zero, so that 3.25 shows as 3.3 the way a person rounds it.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    if (result.ec != std::errc{}) return "Inf";
    const std::string shortest(buffer, result.ptr);

    std::string whole = shortest;
    std::string fraction;
    if (const auto dot = shortest.find('.'); dot != std::string::npos) {
        whole = shortest.substr(0, dot);
        fraction = shortest.substr(dot + 1);
    }
    if (static_cast<int>(fraction.size()) > decimals) {
        const bool roundUp = fraction[decimals] >= '5';
        fraction.resize(decimals);
        // A carry runs through the whole and fraction digits together. 9.96 under "0.0" turns "99"
        // into "00" with a new leading 1, giving "10.0".
        if (roundUp) {
            std::string all = whole + fraction;
            int i = static_cast<int>(all.size()) - 1;
            while (i >= 0 && all[i] == '9') all[i--] = '0';
            if (i >= 0)
                ++all[i];
            else
                all = "1" + all;
            whole = all.substr(0, all.size() - decimals);
            fraction = all.substr(all.size() - decimals);
        }
    }
    while (static_cast<int>(fraction.size()) > minDecimals && !fraction.empty() &&
           fraction.back() == '0')
        fraction.pop_back();
    if (static_cast<int>(fraction.size()) < minDecimals) fraction.resize(minDecimals, '0');

    // Strip leading zeros beyond the integer digits the pattern asks for.
    std::size_t firstKept = 0;
    // Stripping keeps at least minIntegerDigits digits: 0.5 keeps its "0", and 5 under "00" is
    // padded to "05".
    while (whole.size() - firstKept > static_cast<std::size_t>(minIntegerDigits) &&
           whole[firstKept] == '0')
        ++firstKept;
    whole.erase(0, firstKept);
    if (static_cast<int>(whole.size()) < minIntegerDigits)
        whole = std::string(minIntegerDigits - whole.size(), '0') + whole;

    if (grouping) {
        std::string grouped;
        const int n = static_cast<int>(whole.size());
        for (int i = 0; i < n; ++i) {
            // "1234567" gives "1,234,567".
            if (i > 0 && (n - i) % 3 == 0) grouped += ',';
            grouped += whole[i];
        }
        whole = grouped;
    }

    // A result of all zeros gets no minus, so -0.004 under "0.00" shows "0.00".
    const bool isZero = whole.find_first_not_of("0,") == std::string::npos &&
                        fraction.find_first_not_of('0') == std::string::npos;
    std::string text;
    if (value < 0 && !isZero) text += '-';
    text += whole;
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    return text;
}

}  // namespace orrelux
