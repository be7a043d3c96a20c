#pragma once

#include <string>
#include <vector>

#include "script.h"
#include "scripted_game.h"

namespace dravelin::pilot {

// Every standard command, in the table.
void AddAllCommands();

// Why the script cannot run at all: a line that cannot be read or names no command. Empty when it can.
std::string CheckScript(const std::vector<Line>& lines);

// Runs one command; what went wrong, or empty when nothing did.
std::string RunLine(const Line& line, ScriptedGame& game);

// Runs the commands in order up to the first that fails, which is reported on standard error with the texts on the
// screen. False when one failed.
bool RunScript(const std::vector<Line>& lines, ScriptedGame& game);

// On standard error, as every message of the pilot is.
void Report(const std::string& message);

}  // namespace dravelin::pilot
