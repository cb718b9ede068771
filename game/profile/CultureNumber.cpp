/*
 * Turns text in a culture's notation into a double in one pass from left to right: leading marks,
 * digits, an optional exponent, trailing marks. The digits are copied into a plain string with '.'
 * and 'e' for std::from_chars, while the sign is held apart and applied last. The flags set by the
 * leading part stay in force in the trailing part, so a sign or a currency symbol is accepted
 * once, at one end or the other. Text that is left over refuses the whole number.
 */
#include "game/profile/CultureNumber.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/StdCompat.h"  // from_chars for double

namespace wg {
namespace {

// 2^96 - 1, the largest value of a 96-bit decimal; a double holds it rounded to 2^96.
constexpr double kDecimalMax = 79228162514264337593543950335.0;

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class Cursor {
public:
    explicit Cursor(std::string_view text) : _text(text) {}
    bool AtEnd() const { return _pos >= _text.size(); }
    char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }
    void Skip(std::size_t count = 1) { _pos += count; }
    // Consumes the token only when all its bytes come next. An empty token never matches, so a
    // loop that matches always moves on. Callers must stay within the text, because substr throws
    // once _pos is past the end.
    bool Match(std::string_view token) {
        if (token.empty() || _text.substr(_pos, token.size()) != token) return false;
        _pos += token.size();
        return true;
    }
    std::size_t Position() const { return _pos; }
    void Rewind(std::size_t pos) { _pos = pos; }

private:
    std::string_view _text;
    std::size_t _pos = 0;
};

bool MatchGroup(Cursor& cursor, const CultureNumber::Culture& culture) {
    if (cursor.Match(culture.groupSeparator)) return true;
    if (culture.spaceMatchesGroupSeparator && cursor.Peek() == ' ') {
        cursor.Skip();
        return true;
    }
    return false;
}

}  // namespace

const CultureNumber::Culture& CultureNumber::RuRu() {
    static const Culture culture{",", "\u00A0", "\u20BD", true};
    return culture;
}

const CultureNumber::Culture& CultureNumber::EnUs() {
    static const Culture culture{".", ",", "$", false};
    return culture;
}

std::optional<double> CultureNumber::Parse(std::string_view text, const Culture& culture) {
    Cursor cursor(text);
    bool negative = false;
    bool _signed = false;
    bool parenthesis = false;
    bool currency = false;

    // Leading part: blanks, one sign or an opening parenthesis, one currency
    // symbol. A blank may not follow a bare sign ("- 5" is refused).
    while (!cursor.AtEnd()) {
        const char c = cursor.Peek();
        // A blank after a sign passes only once the currency symbol has been seen: "-$ 5" reads as
        // -5 in EnUs.
        if (IsBlank(c) && (!_signed || currency)) {
            cursor.Skip();
        } else if (!_signed && (c == '+' || c == '-')) {
            negative = c == '-';
            _signed = true;
            cursor.Skip();
        } else if (!_signed && c == '(') {
            // The parenthesis counts as the sign, so "(-5)" and "(5)-" are refused.
            negative = parenthesis = _signed = true;
            cursor.Skip();
        } else if (!currency && cursor.Match(culture.currencySymbol)) {
            currency = true;
        } else {
            break;
        }
    }

    // Digits with group separators before the decimal separator.
    std::string digits;
    bool sawDigit = false;
    bool sawDecimal = false;
    // RuRu turns "1 234,5" into "1234.5" and "1,234" into "1.234"; EnUs turns the latter into
    // "1234". Group sizes are not checked.
    while (!cursor.AtEnd()) {
        const char c = cursor.Peek();
        if (IsDigit(c)) {
            digits += c;
            sawDigit = true;
            cursor.Skip();
        } else if (!sawDecimal && cursor.Match(culture.decimalSeparator)) {
            digits += '.';
            sawDecimal = true;
        } else if (!sawDecimal && sawDigit && MatchGroup(cursor, culture)) {
            // grouping carries no value
        } else {
            break;
        }
    }
    if (!sawDigit) return std::nullopt;

    // An exponent; an 'e' not followed by digits is left for the trailing part
    // (which then refuses it).
    if (cursor.Peek() == 'e' || cursor.Peek() == 'E') {
        const std::size_t mark = cursor.Position();
        cursor.Skip();
        std::string exponent = "e";
        if (cursor.Peek() == '+' || cursor.Peek() == '-') {
            exponent += cursor.Peek();
            cursor.Skip();
        }
        if (IsDigit(cursor.Peek())) {
            while (IsDigit(cursor.Peek())) {
                if (exponent.size() < 12) exponent += cursor.Peek();
                cursor.Skip();
            }
            digits += exponent;
        } else {
            cursor.Rewind(mark);
        }
    }

    // Trailing part: blanks, a sign when none led, the closing parenthesis,
    // a currency symbol when none led; then only NUL characters.
    bool closed = !parenthesis;
    while (!cursor.AtEnd()) {
        const char c = cursor.Peek();
        if (IsBlank(c)) {
            cursor.Skip();
        } else if (!_signed && (c == '+' || c == '-')) {
            negative = c == '-';
            _signed = true;
            cursor.Skip();
        } else if (parenthesis && !closed && c == ')') {
            closed = true;
            cursor.Skip();
        } else if (!currency && cursor.Match(culture.currencySymbol)) {
            currency = true;
        } else {
            break;
        }
    }
    while (cursor.Peek() == '\0' && !cursor.AtEnd()) cursor.Skip();
    // Refuses what is left over, as in "12abc", and an opening parenthesis without its partner, as
    // in "(5".
    if (!cursor.AtEnd() || !closed) return std::nullopt;

    double value = 0.0;
    const auto [end, result] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result == std::errc::result_out_of_range) {
        // Too small rounds to zero, as a decimal does; too large overflows.
        const std::size_t e = digits.find('e');
        // Without an exponent or a separator the find gives npos and substr keeps the whole text.
        // When the mantissa starts with the separator the whole part is empty, which also counts
        // as zero.
        const std::string_view mantissa = std::string_view(digits).substr(0, e);
        const std::string_view whole = mantissa.substr(0, mantissa.find('.'));
        const bool wholeIsZero = whole.find_first_not_of('0') == std::string_view::npos;
        // An exponent is appended only with a digit behind it, so digits[e + 1] exists.
        const bool exponentNegative = e != std::string::npos && digits[e + 1] == '-';
        if (wholeIsZero || exponentNegative) return 0.0;
        return std::nullopt;
    }
    if (result != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // A double reaches further than a decimal: 1e29 converts without error and is refused here.
    if (!std::isfinite(value) || std::fabs(value) > kDecimalMax) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace wg
