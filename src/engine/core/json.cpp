#include "engine/core/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dravelin {
namespace {

const Json kNull;

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0. Overlong forms, surrogates and code
// points past U+10FFFF are not well formed.
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // The range of the second byte.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        const char c = text.front();
        const std::size_t length = Utf8Length(text);
        if (length == 0) {
            AppendUtf8(out, kReplacement);
            text.remove_prefix(1);
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<int>(c));
                } else {
                    out.append(text.substr(0, length));
                }
        }
        text.remove_prefix(length);
    }
    out += '"';
}

void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";  // JSON has no infinities.
        return;
    }
    char buffer[32];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const std::string_view text(buffer, end - buffer);
    out += text;
    // A whole float still reads back as a float.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    Json ParseDocument() {
        Json value = ParseValue(0);
        SkipSpace();
        if (at_ != text_.size()) Fail("text after the value");
        return value;
    }

private:
    [[noreturn]] void Fail(std::string_view what) const {
        throw JsonError(fmt::format("JSON: {} at offset {}", what, at_));
    }

    void SkipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) {
            ++at_;
        }
    }

    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    bool Take(char c) {
        if (Peek() != c) return false;
        ++at_;
        return true;
    }

    void ExpectWord(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) Fail("an unknown word");
        at_ += word.size();
    }

    // `depth` is checked before going down, so that no text can run the stack out.
    Json ParseValue(std::size_t depth) {
        SkipSpace();
        switch (Peek()) {
            case '{':
                return ParseObject(depth + 1);
            case '[':
                return ParseArray(depth + 1);
            case '"':
                return ParseString();
            case 't':
                ExpectWord("true");
                return true;
            case 'f':
                ExpectWord("false");
                return false;
            case 'n':
                ExpectWord("null");
                return nullptr;
            case '\0':
                if (at_ == text_.size()) Fail("the text ends where a value should be");
                [[fallthrough]];
            default:
                if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) return ParseNumber();
                Fail("an unexpected character");
        }
    }

    void CheckDepth(std::size_t depth) const {
        if (depth > Json::kMaxDepth) Fail(fmt::format("nesting deeper than {}", Json::kMaxDepth));
    }

    Json ParseArray(std::size_t depth) {
        CheckDepth(depth);
        ++at_;
        Json::Array array;
        SkipSpace();
        if (Take(']')) return array;
        do {
            array.push_back(ParseValue(depth));
            SkipSpace();
        } while (Take(','));
        if (!Take(']')) Fail("expected ',' or ']'");
        return array;
    }

    Json ParseObject(std::size_t depth) {
        CheckDepth(depth);
        ++at_;
        Json::Object object;
        SkipSpace();
        if (Take('}')) return object;
        do {
            SkipSpace();
            if (Peek() != '"') Fail("expected a member name");
            std::string name = ParseString();
            SkipSpace();
            if (!Take(':')) Fail("expected ':'");
            object.emplace_back(std::move(name), ParseValue(depth));
            SkipSpace();
        } while (Take(','));
        if (!Take('}')) Fail("expected ',' or '}'");
        return object;
    }

    std::string ParseString() {
        ++at_;
        std::string out;
        while (true) {
            if (at_ >= text_.size()) Fail("a text without its closing quote");
            const char c = text_[at_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) Fail("a control character in a text");
            if (static_cast<unsigned char>(c) >= 0x80) {
                // Ill-formed UTF-8 reads as the replacement character, as the writer writes it: a text read and
                // written again stays the same.
                const std::size_t length = Utf8Length(text_.substr(at_ - 1));
                if (length == 0) {
                    AppendUtf8(out, kReplacement);
                } else {
                    out.append(text_.substr(at_ - 1, length));
                    at_ += length - 1;
                }
                continue;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            switch (at_ < text_.size() ? text_[at_++] : '\0') {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case '/':
                    out += '/';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u':
                    AppendUtf8(out, ParseEscapedCodePoint());
                    break;
                default:
                    --at_;
                    Fail("an unknown escape");
            }
        }
    }

    char32_t ParseHex4() {
        if (at_ + 4 > text_.size()) Fail("a short \\u escape");
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, value, 16);
        if (error != std::errc() || end != text_.data() + at_ + 4) Fail("a malformed \\u escape");
        at_ += 4;
        return value;
    }

    // A pair of escaped surrogates is one code point; a surrogate alone stands for nothing and becomes U+FFFD.
    char32_t ParseEscapedCodePoint() {
        const char32_t first = ParseHex4();
        if (first >= 0xDC00 && first <= 0xDFFF) return kReplacement;
        if (first < 0xD800 || first > 0xDBFF) return first;
        if (text_.substr(at_, 2) != "\\u") return kReplacement;
        const std::size_t mark = at_;
        at_ += 2;
        const char32_t second = ParseHex4();
        if (second < 0xDC00 || second > 0xDFFF) {
            at_ = mark;  // Not the other half: read it as an escape of its own.
            return kReplacement;
        }
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }

    Json ParseNumber() {
        const std::size_t start = at_;
        const auto digits = [&] {
            const std::size_t from = at_;
            while (Peek() >= '0' && Peek() <= '9') ++at_;
            return at_ - from;
        };
        Take('-');
        const char first = Peek();
        const std::size_t whole = digits();
        if (whole == 0 || (first == '0' && whole > 1)) Fail("a malformed number");
        bool integral = true;
        if (Take('.')) {
            integral = false;
            if (digits() == 0) Fail("a malformed number");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            integral = false;
            ++at_;
            if (!Take('+')) Take('-');
            if (digits() == 0) Fail("a malformed number");
        }
        const char* begin = text_.data() + start;
        const char* end = text_.data() + at_;
        if (integral) {
            std::int64_t value = 0;
            if (std::from_chars(begin, end, value).ec == std::errc()) return value;
        }
        double value = 0;
        const auto result = std::from_chars(begin, end, value);
        if (result.ec == std::errc::result_out_of_range && !IsHuge(std::string_view(begin, end - begin))) {
            return 0.0;  // Too small for a double: as near to zero as makes no difference.
        }
        if (result.ec != std::errc() || !std::isfinite(value)) Fail("a number out of range");
        return value;
    }

    // Whether a well-formed number lies above 1 in size, from its digits and its exponent.
    static bool IsHuge(std::string_view number) {
        const std::size_t exponentAt = number.find_first_of("eE");
        long exponent = 0;
        if (exponentAt != std::string_view::npos) {
            const std::string_view digits = number.substr(exponentAt + 1);
            const bool negative = digits.front() == '-';
            const auto [end, error] = std::from_chars(digits.data() + (digits.front() == '+' || negative),
                                                      digits.data() + digits.size(), exponent);
            if (error != std::errc()) return !negative;
            if (negative) exponent = -exponent;
            number = number.substr(0, exponentAt);
        }
        const std::size_t firstDigit = number.find_first_of("123456789");
        if (firstDigit == std::string_view::npos) return false;
        const std::size_t point = std::min(number.find('.'), number.size());
        const long placeOfFirst =
            firstDigit < point ? static_cast<long>(point - firstDigit) : -static_cast<long>(firstDigit - point - 1);
        return placeOfFirst + exponent > 0;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

void Append(std::string& out, const Json& json, bool pretty, int level);

template <class Container, class AppendElement>
void AppendContainer(std::string& out, const Container& elements, char open, char close, bool pretty, int level,
                     AppendElement appendElement) {
    out += open;
    if (elements.empty()) {
        out += close;
        return;
    }
    const std::string indent = pretty ? "\n" + std::string(2 * (level + 1), ' ') : "";
    bool first = true;
    for (const auto& element : elements) {
        if (!first) out += ',';
        first = false;
        out += indent;
        appendElement(element);
    }
    if (pretty) out += "\n" + std::string(2 * level, ' ');
    out += close;
}

void Append(std::string& out, const Json& json, bool pretty, int level) {
    if (json.IsNull()) {
        out += "null";
    } else if (json.IsBool()) {
        out += json.AsBool() ? "true" : "false";
    } else if (json.IsInteger()) {
        out += fmt::format("{}", json.AsInteger());
    } else if (json.IsNumber()) {
        AppendNumber(out, json.AsNumber());
    } else if (json.IsText()) {
        AppendQuoted(out, json.AsText());
    } else if (json.IsArray()) {
        AppendContainer(out, json.AsArray(), '[', ']', pretty, level,
                        [&](const Json& element) { Append(out, element, pretty, level + 1); });
    } else {
        AppendContainer(out, json.AsObject(), '{', '}', pretty, level, [&](const auto& member) {
            AppendQuoted(out, member.first);
            out += pretty ? ": " : ":";
            Append(out, member.second, pretty, level + 1);
        });
    }
}

const char* KindName(const Json& json) {
    if (json.IsNull()) return "null";
    if (json.IsBool()) return "a flag";
    if (json.IsNumber()) return "a number";
    if (json.IsText()) return "a text";
    if (json.IsArray()) return "an array";
    return "an object";
}

[[noreturn]] void WrongKind(const Json& json, const char* wanted) {
    throw JsonError(fmt::format("JSON: expected {}, found {}", wanted, KindName(json)));
}

// The double whose shortest text is the float's shortest text, so that 0.2f is written "0.2".
double WidenShortest(float value) {
    if (!std::isfinite(value)) return value;
    char buffer[32];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double wide = value;
    std::from_chars(buffer, end, wide);
    return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value_(value) {}
Json::Json(float value) : value_(WidenShortest(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(Array value) : value_(std::move(value)) {}
Json::Json(Object value) : value_(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    if (text.size() > kMaxTextBytes) {
        throw JsonError(fmt::format("JSON: a text of {} bytes is over the limit of {}", text.size(), kMaxTextBytes));
    }
    return Parser(text).ParseDocument();
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(bool pretty) const {
    std::string out;
    Append(out, *this, pretty, 0);
    return out;
}

bool Json::AsBool() const {
    if (!IsBool()) WrongKind(*this, "a flag");
    return std::get<bool>(value_);
}

std::int64_t Json::AsInteger() const {
    if (IsInteger()) return std::get<std::int64_t>(value_);
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (const double* number = std::get_if<double>(&value_);
        number && std::trunc(*number) == *number && *number >= -kTwoTo63 && *number < kTwoTo63) {
        return static_cast<std::int64_t>(*number);
    }
    WrongKind(*this, "a whole number");
}

double Json::AsNumber() const {
    if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(value_));
    if (!IsNumber()) WrongKind(*this, "a number");
    return std::get<double>(value_);
}

const std::string& Json::AsText() const {
    if (!IsText()) WrongKind(*this, "a text");
    return std::get<std::string>(value_);
}

const Json::Array& Json::AsArray() const {
    if (!IsArray()) WrongKind(*this, "an array");
    return std::get<Array>(value_);
}

const Json::Object& Json::AsObject() const {
    if (!IsObject()) WrongKind(*this, "an object");
    return std::get<Object>(value_);
}

const Json* Json::Find(std::string_view name) const {
    const Object* object = std::get_if<Object>(&value_);
    if (!object) return nullptr;
    for (auto member = object->rbegin(); member != object->rend(); ++member) {
        if (member->first == name) return &member->second;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    const Json* found = Find(name);
    return found ? *found : kNull;
}

void Json::Set(std::string_view name, Json value) {
    if (IsNull()) value_ = Object();
    if (!IsObject()) WrongKind(*this, "an object");
    Object& object = std::get<Object>(value_);
    for (auto member = object.rbegin(); member != object.rend(); ++member) {
        if (member->first == name) {
            member->second = std::move(value);
            return;
        }
    }
    object.emplace_back(std::string(name), std::move(value));
}

// A whole number equals the same number written as a float.
bool Json::operator==(const Json& other) const {
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsNumber() == other.AsNumber();
    return value_ == other.value_;
}

}  // namespace dravelin
