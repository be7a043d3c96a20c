#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "script.h"
#include "scripted_game.h"

namespace dravelin::pilot {

using Handler = std::function<void(ScriptedGame&, const Args&)>;

struct Command {
    std::string name;  // One or two words: "wait", "until scene".
    std::string usage;
    Handler run;
};

// The table of everything a script can say. A command fails by throwing a Failure.
class Commands {
public:
    // A later command of the same name replaces the earlier.
    static void Add(std::string name, std::string usage, Handler run);
    // The command that the line begins with, its longest name first; null when there is none.
    static const Command* Find(const Line& line);
    static int NameWords(const Command& command);
    // For --help.
    static std::string Usage();
};

// The groups of commands, each in a file of its own.
void AddTimeCommands();
void AddInputCommands();
void AddCheckCommands();
void AddRaceCommands();

}  // namespace dravelin::pilot
