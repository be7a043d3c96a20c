/*
 * Turns numbers into display text and back, and holds small string helpers. FormatAmount and
 * FormatFixed work on decimal digits: they build a Decimal, round it with RoundTo, then read it
 * out through Whole and Fraction. Both parsers go through WithoutPlus first and then insist that
 * the whole text was consumed. Nothing here keeps state between calls, and letters and spaces are
 * judged by their ASCII values, whatever the locale.
 */
#include "engine/core/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace dravelin {
namespace {

constexpr int kMaxFixedDecimals = 3;

// A number as its shortest decimal digits, rounded at a place, so that 2.675 rounds as the player reads it (to
// 2.68), not as the nearest double (2.67499...) would.
struct Decimal {
    bool negative = false;
    std::string digits;  // Without leading zeros; empty for zero.
    int pointAt = 0;     // How many of the digits stand before the decimal point; may be negative or past the end.

    // The value must be finite, since the text of an infinity or NaN has no exponent to find; both
    // callers check first. 12500 is written as 1.25e+04 and becomes digits "125" with pointAt 5.
    explicit Decimal(double value) {
        char buffer[40];
        const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
        std::string_view text(buffer, end - buffer);
        negative = text.front() == '-';
        if (negative) text.remove_prefix(1);
        const std::size_t e = text.find('e');
        int exponent = 0;
        // from_chars refuses a plus sign, so "e+04" is entered after the sign but "e-02" at its
        // minus.
        std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
        for (char c : text.substr(0, e)) {
            if (c != '.') digits += c;
        }
        pointAt = exponent + 1;
        Strip();
    }

    // Halves away from zero.
    void RoundTo(int decimals) {
        // Index of the first digit to drop. For 2.675 at 2 decimals it is 3: the '5' there turns
        // "267" into "268".
        const int keep = pointAt + decimals;
        if (keep >= static_cast<int>(digits.size())) return;
        // A negative index means that the value is below a tenth of the last place kept, too small
        // to round up.
        const bool up = keep >= 0 && digits[keep] >= '5';
        digits.resize(std::max(keep, 0));
        if (up) {
            int at = keep - 1;
            for (; at >= 0 && digits[at] == '9'; --at) digits[at] = '0';
            if (at >= 0) {
                ++digits[at];
            } else {
                // The carry ran off the front: 9.99 at one decimal leaves "00", which becomes
                // "100" with pointAt 2, thus 10.0.
                digits.insert(digits.begin(), '1');
                ++pointAt;
            }
        }
        Strip();
    }

    void Strip() {
        const std::size_t last = digits.find_last_not_of('0');
        digits.erase(last == std::string::npos ? 0 : last + 1);
        if (digits.empty()) negative = false;  // No "-0".
    }

    std::string Whole() const {
        if (pointAt <= 0 || digits.empty()) return "0";
        std::string whole = digits.substr(0, pointAt);
        whole.append(pointAt - whole.size(), '0');
        return whole;
    }

    std::string Fraction(int decimals) const {
        std::string fraction;
        for (int place = 0; place < decimals; ++place) {
            // Places outside the stored digits read as zero: 0.05 has digits "5" and pointAt -1,
            // so two decimals give "05".
            const int index = pointAt + place;
            fraction += index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
        }
        return fraction;
    }
};

std::string NotFinite(double value) {
    return std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
}

std::string TwoDigits(int value) {
    // Widened before negating, because the lowest int has no positive counterpart in int.
    return value < 0 ? fmt::format("-{:02}", -static_cast<long long>(value)) : fmt::format("{:02}", value);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Trims the text and drops one leading '+', which the number readers do not take; false when nothing is left to read.
bool WithoutPlus(std::string_view& text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars would accept the minus of "+-5", so a second sign is refused here.
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return false;
    }
    return !text.empty();
}

}  // namespace

std::string FormatAmount(double amount) {
    if (!std::isfinite(amount)) return NotFinite(amount);
    Decimal decimal(amount);
    decimal.RoundTo(0);
    std::string whole = decimal.Whole();
    if (whole.size() < 2) whole.insert(0, 2 - whole.size(), '0');
    // Works from the right, so that earlier positions stay valid: 1234567 becomes 1234,567 and
    // then 1,234,567. The sign is added afterwards and does not count as a digit.
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
    return decimal.negative ? "-" + whole : whole;
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NotFinite(value);
    decimals = std::clamp(decimals, 0, kMaxFixedDecimals);
    Decimal decimal(value);
    decimal.RoundTo(decimals);
    std::string text = decimal.negative ? "-" + decimal.Whole() : decimal.Whole();
    if (decimals > 0) text += "." + decimal.Fraction(decimals);
    return text;
}

std::string FormatNumber(float value) {
    if (!std::isfinite(value)) return NotFinite(value);
    if (value == 0) return "0";
    // Seven digits hide the float's own error: 0.35f is stored as 0.34999999..., yet prints as
    // 0.35. From ten million up the general format switches to an exponent, such as 1e+07.
    constexpr int kSignificantDigits = 7;
    char buffer[40];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kSignificantDigits).ptr;
    return std::string(buffer, end - buffer);
}

std::string FormatCountdown(int hours, int minutes, int seconds) {
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::optional<long long> ParseInteger(std::string_view text) {
    if (!WithoutPlus(text)) return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses overflow as well as leftovers, as in "12abc" or "1.5".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseNumber(std::string_view text) {
    if (!WithoutPlus(text)) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// The result points into the caller's characters and must not outlive them.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    // An empty part would match everywhere without moving on, and the loop would not end.
    if (part.empty()) return std::string(text);
    std::string result;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(part, at);
        result.append(text.substr(at, found - at));
        if (found == std::string_view::npos) return result;
        result.append(replacement);
        // Continues behind the match in the source, so replacements are not searched again: "aaa"
        // with "aa" to "b" gives "ba".
        at = found + part.size();
    }
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(separator, at);
        // For the last piece `found` is npos, and substr cuts the huge count to what remains. An
        // empty text gives one empty piece.
        pieces.emplace_back(text.substr(at, found - at));
        if (found == std::string_view::npos) return pieces;
        at = found + 1;
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += separator;
        joined += pieces[i];
    }
    return joined;
}

std::string HexDigits(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        text.push_back(kDigits[(static_cast<unsigned char>(byte) >> 4) & 0xf]);
        text.push_back(kDigits[static_cast<unsigned char>(byte) & 0xf]);
    }
    return text;
}

}  // namespace dravelin
