#include "app/settings.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace dravelin {
// What the parser takes for granted about its input, a text such as "[?]" can break, and its checks would end the game
// (or, built without them, leave it undefined). They note the break here instead: the parser goes on to report such
// text as not valid, and a file that broke one is refused all the same.
inline thread_local bool settingsParserAssumptionBroken = false;
}  // namespace dravelin

#pragma push_macro("NDEBUG")
#undef NDEBUG
#define TOML_ASSERT(expr) static_cast<void>((expr) || (::dravelin::settingsParserAssumptionBroken = true))
#include <toml++/toml.h>
#pragma pop_macro("NDEBUG")

namespace dravelin {
namespace {

constexpr int kHighestPort = 65535;

std::runtime_error Fault(const std::string& path, std::int64_t line, std::string_view what) {
    return std::runtime_error(fmt::format("The settings file {} is not valid at line {}: {}.", path, line, what));
}

int ReadPort(const toml::table& section, std::string_view name, int fallback, const std::string& path) {
    const toml::node* node = section.get(name);
    if (!node) return fallback;
    const auto port = node->value<std::int64_t>();
    if (!port || *port < 0 || *port > kHighestPort) {
        throw Fault(path, node->source().begin.line,
                    fmt::format("{} must be a port number from 0 to {}", name, kHighestPort));
    }
    return static_cast<int>(*port);
}

std::string ReadText(const toml::table& section, std::string_view name, const std::string& path) {
    const toml::node* node = section.get(name);
    if (!node) return {};
    if (!node->is_string()) {
        throw Fault(path, node->source().begin.line, fmt::format("{} must be a text in quotes", name));
    }
    return node->value_or(std::string());
}

// The parser's test for whitespace beyond ASCII is undefined for most letters (a line that begins with "é"), and a
// letter beyond ASCII has no place in these settings but in a comment. The first line with one elsewhere; 0 for none.
std::int64_t LineOfLetterBeyondAscii(std::string_view text) {
    enum class In { Plain, Comment, Quoted, Literal, LongQuoted, LongLiteral };
    In in = In::Plain;
    std::int64_t line = 1;
    const auto opens = [&](std::size_t at, std::string_view mark) { return text.substr(at, mark.size()) == mark; };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\n') {
            ++line;
            if (in == In::Comment) in = In::Plain;
            continue;
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            if (in != In::Comment) return line;
            continue;
        }
        const bool quoted = in == In::Quoted || in == In::LongQuoted;
        if (quoted && c == '\\') {
            // The next character is escaped; a line break after the backslash still counts.
            if (++at < text.size() && text[at] == '\n') ++line;
            if (at < text.size() && static_cast<unsigned char>(text[at]) >= 0x80) return line;
            continue;
        }
        switch (in) {
            case In::Plain:
                if (c == '#') in = In::Comment;
                if (c == '"') in = opens(at, R"(""")") ? (at += 2, In::LongQuoted) : In::Quoted;
                if (c == '\'') in = opens(at, "'''") ? (at += 2, In::LongLiteral) : In::Literal;
                break;
            case In::Quoted:
                if (c == '"') in = In::Plain;
                break;
            case In::Literal:
                if (c == '\'') in = In::Plain;
                break;
            case In::LongQuoted:
                if (opens(at, R"(""")")) in = (at += 2, In::Plain);
                break;
            case In::LongLiteral:
                if (opens(at, "'''")) in = (at += 2, In::Plain);
                break;
            case In::Comment:
                break;
        }
    }
    return 0;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const toml::table* Section(const toml::table& root, std::string_view name, const std::string& path) {
    const toml::node* node = root.get(name);
    if (node && !node->is_table()) {
        throw Fault(path, node->source().begin.line, fmt::format("[{}] must be a section", name));
    }
    return node ? node->as_table() : nullptr;
}

}  // namespace

Settings LoadSettings(const std::string& path) {
    Settings settings;
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return settings;

    const std::string text = ReadFile(path);
    if (const std::int64_t line = LineOfLetterBeyondAscii(text)) {
        throw Fault(path, line, "only comments may hold letters beyond plain ASCII");
    }
    toml::table root;
    settingsParserAssumptionBroken = false;
    try {
        root = toml::parse(text, path);
    } catch (const toml::parse_error& error) {
        throw Fault(path, error.source().begin.line, error.description());
    }
    if (settingsParserAssumptionBroken) {
        throw std::runtime_error(fmt::format("The settings file {} is not valid: it is not a settings file.", path));
    }
    if (const toml::table* server = Section(root, "server", path)) {
        settings.server.host = ReadText(*server, "host", path);
        settings.server.port = ReadPort(*server, "port", settings.server.port, path);
        settings.server.tokenKey = ReadText(*server, "token_key", path);
    }
    if (const toml::table* realtime = Section(root, "realtime", path)) {
        settings.realtime.host = ReadText(*realtime, "host", path);
        settings.realtime.port = ReadPort(*realtime, "port", settings.realtime.port, path);
    }
    return settings;
}

}  // namespace dravelin
