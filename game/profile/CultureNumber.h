#pragma once

#include <optional>
#include <string_view>

namespace wg {

// Reads a decimal number written the way a culture writes numbers, allowing
// every number style: leading and trailing blanks, a leading or trailing sign,
// parentheses for a negative value, the decimal separator, group separators,
// an exponent and the currency symbol.
class CultureNumber {
public:
    struct Culture {
        std::string_view decimalSeparator;
        std::string_view groupSeparator;
        std::string_view currencySymbol;
        // A plain space stands for a no-break-space group separator, since
        // that is how people type it.
        bool spaceMatchesGroupSeparator;
    };

    static const Culture& RuRu();
    static const Culture& EnUs();

    // No value when the text is not such a number or is out of the decimal
    // range (about ±7.9e28).
    static std::optional<double> Parse(std::string_view text, const Culture& culture);
};

}  // namespace wg
