#include "app/settings.h"

#include <fmt/core.h>

#include <filesystem>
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

    toml::table root;
    settingsParserAssumptionBroken = false;
    try {
        root = toml::parse_file(path);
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
