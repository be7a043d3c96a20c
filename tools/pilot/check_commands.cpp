/*
 * Registers the script commands that check, change and show the state of a running game. Words
 * from the script are first turned into typed values by ParseJson or PrefValue, so a malformed
 * value fails before any state is touched. The expect commands compare such a value with the live
 * one and throw Failure when they differ. The commands that write a preference or the record run
 * one frame afterwards.
 */
#include <fmt/core.h>

#include <charconv>
#include <regex>

#include "commands.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/renderer.h"
#include "failure.h"
#include "game/record/database.h"
#include "screen.h"

namespace dravelin::pilot {
namespace {

// Missing text and malformed text get separate messages, and the second quotes the text, so a
// script's writer can see what was read.
Json ParseJson(std::string_view text, std::string_view what) {
    if (text.empty()) throw Failure(fmt::format("{} is missing", what));
    const std::optional<Json> json = Json::TryParse(text);
    if (!json) throw Failure(fmt::format("{} is not JSON: {}", what, text));
    return *json;
}

// An integer, a float or a text, by its form; a value in quotes is always a text.
PreferenceStore::Value PrefValue(const Args& args, int index) {
    const std::string& word = args.Word(index, "the value");
    // With quotes, \"5\" is the text 5; without them it is the integer 5. The kind matters,
    // because expect pref rejects a stored value of another kind.
    if (args.WasQuoted(index)) return word;
    static const std::regex integer("[-+]?[0-9]+");
    // Needs a point or an exponent, so 1., .5 and 1e5 are floats while 12 is not. A word that fits
    // neither pattern, such as true, stays a text.
    static const std::regex real("[-+]?([0-9]+\\.[0-9]*|\\.[0-9]+|[0-9]+(\\.[0-9]*)?[eE][-+]?[0-9]+)");
    if (std::regex_match(word, integer)) {
        int value = 0;
        // from_chars takes a minus sign but not a plus, so a leading plus is stepped over. The
        // pattern has already ruled out an empty word, so front is valid.
        const char* begin = word.data() + (word.front() == '+' ? 1 : 0);
        const auto [end, error] = std::from_chars(begin, word.data() + word.size(), value);
        // An integer outside the range of int, such as 2147483648, is an error; it does not turn
        // into a float or a text.
        if (error != std::errc() || end != word.data() + word.size()) throw Failure("the integer is too large");
        return value;
    }
    // Both pref and expect pref come through here, so a number such as 0.1 is rounded to the same
    // float when it is set and when it is expected.
    if (std::regex_match(word, real)) return static_cast<float>(args.Number(index, "the value"));
    return word;
}

// Texts are shown in quotes so that a failure message tells the text 5 from the integer 5.
std::string Describe(const PreferenceStore::Value& value) {
    return std::visit(
        [](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                return fmt::format("\"{}\"", v);
            else
                return fmt::format("{}", v);
        },
        value);
}

// Reads the key as the kind that like holds; its value does not matter. Empty means either no such
// key or a value of another kind, so a caller that must tell these apart has to check HasKey
// first.
std::optional<PreferenceStore::Value> StoredPref(std::string_view key, const PreferenceStore::Value& like) {
    const PreferenceStore& prefs = PlainPrefs();
    if (!prefs.HasKey(key)) return std::nullopt;
    // A store gives the fallback for a value of another kind: two fallbacks that differ tell the kind apart.
    return std::visit(
        [&](const auto& v) -> std::optional<PreferenceStore::Value> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                // A stored 7 comes back as 7 both times. A text gives 0 and then 1, so it is known
                // not to be an integer. A stored 0 also passes, since the second call returns 0
                // and not the fallback.
                if (prefs.GetInt(key, 0) != prefs.GetInt(key, 1)) return std::nullopt;
                return prefs.GetInt(key);
            } else if constexpr (std::is_same_v<T, float>) {
                if (prefs.GetFloat(key, 0) != prefs.GetFloat(key, 1)) return std::nullopt;
                return prefs.GetFloat(key);
            } else {
                // No fallbacks are needed here: a null pointer already says that there is no text
                // under the key.
                const std::string* text = prefs.FindString(key);
                if (!text) return std::nullopt;
                return *text;
            }
        },
        like);
}

}  // namespace

void AddCheckCommands() {
    Commands::Add("expect text", "expect text \"TEXT\"", [](ScriptedGame&, const Args& args) {
        const std::string& text = args.Word(0, "the text");
        if (!ShowsText(text)) throw Failure(fmt::format("\"{}\" is not on the screen", text));
    });
    Commands::Add("expect record", "expect record MEMBER JSON", [](ScriptedGame&, const Args& args) {
        const std::string& member = args.Word(0, "the member");
        const Json expected = ParseJson(args.From(1), "the value");
        // The export is kept in a local because actual is a pointer obtained from it and is used
        // until the end of the command.
        const Json record = Database::Instance().Export();
        const Json* actual = record.Find(member);
        if (!actual) throw Failure(fmt::format("the record has no member {}", member));
        if (!(*actual == expected)) throw Failure(fmt::format("{} is {}", member, actual->Dump()));
    });
    Commands::Add("expect pref", "expect pref KEY VALUE", [](ScriptedGame&, const Args& args) {
        const std::string& key = args.Word(0, "the key");
        const PreferenceStore::Value expected = PrefValue(args, 1);
        // Checked before StoredPref, so that an empty result below can only mean another kind of
        // value.
        if (!PlainPrefs().HasKey(key)) throw Failure(fmt::format("there is no preference {}", key));
        const std::optional<PreferenceStore::Value> actual = StoredPref(key, expected);
        if (!actual) throw Failure(fmt::format("{} holds another kind of value", key));
        // Both sides hold the same kind by now. Floats are compared exactly, with no tolerance.
        if (*actual != expected) throw Failure(fmt::format("{} is {}", key, Describe(*actual)));
    });
    Commands::Add("pref", "pref KEY VALUE", [](ScriptedGame& game, const Args& args) {
        const std::string& key = args.Word(0, "the key");
        // The kind of the parsed value picks the setter. PrefValue runs before the visitor, so an
        // integer that is out of range leaves the preference as it was.
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>)
                    PlainPrefs().SetInt(key, value);
                else if constexpr (std::is_same_v<T, float>)
                    PlainPrefs().SetFloat(key, value);
                else
                    PlainPrefs().SetString(key, value);
            },
            PrefValue(args, 1));
        game.RunFrame();
    });
    Commands::Add("record", "record JSON", [](ScriptedGame& game, const Args& args) {
        const Json members = ParseJson(args.From(0), "the record's members");
        if (!members.IsObject()) throw Failure("the record's members must be a JSON object");
        // A refused import throws here, so neither the save nor the frame below takes place.
        if (!Database::Instance().Import(members)) throw Failure("the record did not take these members");
        Database::Instance().Save(false);
        game.RunFrame();
    });
    Commands::Add("print record", "print record",
                  [](ScriptedGame&, const Args&) { ScriptedGame::Answer(Database::Instance().Export()); });
    Commands::Add("print screen", "print screen",
                  [](ScriptedGame&, const Args&) { ScriptedGame::Answer(DescribeScreen()); });
    Commands::Add("shot", "shot FILE.png", [](ScriptedGame& game, const Args& args) {
        const std::string& path = args.Word(0, "the picture's file");
        // The frame has to run before ReadPixels, so that the picture shows the game as the
        // preceding commands left it.
        game.RunFrame(true);
        if (!WritePng(path, Renderer::ReadPixels())) throw Failure(fmt::format("{} could not be written", path));
    });
}

}  // namespace dravelin::pilot
