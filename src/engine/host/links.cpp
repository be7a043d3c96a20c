#include "engine/host/links.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/log.h"

namespace dravelin::Links {
namespace {

constexpr std::string_view kSchemes[] = {"https://", "http://", "mailto:"};
constexpr std::size_t kLongestLink = 2048;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool IsOpenable(std::string_view url) {
    if (url.size() > kLongestLink) return false;
    // Control characters and spaces have no place in a link and could split it on its way out.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; })) return false;
    for (const std::string_view scheme : kSchemes) {
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

bool Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Warning("Not a web or mail link, so not opened: {}", url.substr(0, 80));
        return false;
    }
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Warning("The link could not be opened: {}", SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace dravelin::Links
