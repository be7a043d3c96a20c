/*
 * Keeps one process-wide map from command name to usage text and handler, which Add fills and Find
 * reads. Find returns pointers into the map, and these stay valid while further names are added.
 */
#include "commands.h"

#include <algorithm>
#include <map>

namespace dravelin::pilot {
namespace {

std::map<std::string, Command, std::less<>>& Table() {
    static std::map<std::string, Command, std::less<>> table;
    return table;
}

}  // namespace

void Commands::Add(std::string name, std::string usage, Handler run) {
    // Copied because the right side of the assignment is evaluated first: it moves name away
    // before the key is looked up.
    std::string key = name;
    Table()[std::move(key)] = Command{std::move(name), std::move(usage), std::move(run)};
}

const Command* Commands::Find(const Line& line) {
    // A quoted word is never part of a command's name, only an argument.
    if (line.WordCount() >= 2 && !line.WasQuoted(0) && !line.WasQuoted(1)) {
        const std::string twoWords = line.Word(0, "the command") + " " + line.Word(1, "the command");
        if (const auto found = Table().find(twoWords); found != Table().end()) return &found->second;
    }
    if (line.WordCount() >= 1 && !line.WasQuoted(0)) {
        if (const auto found = Table().find(line.Word(0, "the command")); found != Table().end()) {
            return &found->second;
        }
    }
    return nullptr;
}

int Commands::NameWords(const Command& command) {
    // "print race" holds one space, so its arguments start at word 2.
    return 1 + static_cast<int>(std::ranges::count(command.name, ' '));
}

std::string Commands::Usage() {
    std::string usage;
    for (const auto& [name, command] : Table()) usage += "  " + command.usage + "\n";
    return usage;
}

}  // namespace dravelin::pilot
