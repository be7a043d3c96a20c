/*
 * Vets a link, then passes it to the system's handler or to the replacement that SetOpener stored.
 * Open checks scheme and characters first, so a replacement sees just the links that passed.
 * Escape serves to build the parts of a link beforehand; Open itself escapes nothing and refuses
 * instead.
 */
#include "engine/host/links.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace dravelin::Links {
namespace {

std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}

bool HasScheme(std::string_view url, std::string_view scheme) {
    // Only the link is lowered, so the scheme must be passed in lower case. A link shorter than
    // the scheme gives a shorter piece, which compares unequal.
    return ToLower(url.substr(0, scheme.size())) == scheme;
}

// The characters of a link as it is written, once every other one is escaped.
bool IsLinkCharacter(char c) {
    // Where char is signed, bytes of 0x80 and above are negative; the cast lets the upper bound
    // catch them, so raw UTF-8 is refused.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7F) return false;
    return std::string_view("\"'<>\\^`{|}").find(c) == std::string_view::npos;
}

}  // namespace

bool IsWebLink(std::string_view url) {
    for (std::string_view scheme : {"https://", "http://"}) {
        if (HasScheme(url, scheme)) {
            const std::string_view rest = url.substr(scheme.size());
            return !rest.empty() && rest.front() != '/' && rest.front() != ':';
        }
    }
    return false;
}

std::string Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            escaped += c;
        } else {
            escaped += '%';
            // High four bits first, then the low four: '&' is 0x26 and becomes "%26".
            escaped += kHex[u >> 4];
            escaped += kHex[u & 0xF];
        }
    }
    return escaped;
}

bool Open(std::string_view url) {
    const bool allowed =
        (IsWebLink(url) || HasScheme(url, "mailto:")) && std::all_of(url.begin(), url.end(), IsLinkCharacter);
    if (!allowed) {
        Log::Warning("A link was refused: it is not a web page or a mail address that can be opened safely");
        return false;
    }
    const std::string link(url);
    // Asked before the clock, so a scripted run that set a replacement still gets its links there.
    if (Opener()) return Opener()(link);
    // A scripted run on a virtual clock never starts a browser.
    if (Clock::IsVirtual()) {
        Log::Info("Not opened in a scripted run: {}", link);
        return true;
    }
    if (SDL_OpenURL(link.c_str()) != 0) {
        Log::Warning("The link could not be opened: {}", SDL_GetError());
        return false;
    }
    return true;
}

void SetOpener(std::function<bool(const std::string& url)> opener) {
    Opener() = std::move(opener);
}

}  // namespace dravelin::Links
