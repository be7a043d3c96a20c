#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

// A whole number with thousands grouped and at least two digits: "05", "12,500".
std::string FormatAmount(double amount);
// Exactly that many decimals, halves rounded away from zero: "3.42".
std::string FormatFixed(double value, int decimals);
// Up to seven significant digits and no trailing zeros: "10", "0.35".
std::string FormatNumber(float value);
// "01:02:03".
std::string FormatCountdown(int hours, int minutes, int seconds);

// The whole text must be the number, apart from spaces around it.
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view part, std::string_view replacement);
// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
// Two lower-case hexadecimal digits a byte: "0a3f".
std::string HexDigits(std::string_view bytes);

}  // namespace dravelin
