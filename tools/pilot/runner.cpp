/*
 * Checks and runs parsed scripts, turning exceptions into messages. CheckScript tests the lines
 * without running any; RunScript passes them one by one to RunLine, where an empty string means
 * success, and stops at the first that fails. ReportFailure then prints the line, the reason and
 * the texts on the screen at that moment.
 */
#include "runner.h"

#include <fmt/core.h>

#include <cstdio>

#include "commands.h"
#include "failure.h"
#include "screen.h"

namespace dravelin::pilot {
namespace {

std::string Quoted(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "\"" : ", \"") + text + "\"";
    return joined;
}

void ReportFailure(const Line& line, const std::string& why) {
    Report(fmt::format("line {}: {}", line.LineNumber(), line.Text()));
    Report(why);
    std::vector<std::string> texts;
    // Reading the screen may itself throw; the reason for the failure is printed before that can
    // happen.
    try {
        texts = TextsOnScreen();
    } catch (const std::exception& error) {
        Report(fmt::format("the screen could not be read: {}", error.what()));
        return;
    }
    Report(texts.empty() ? "no text is on the screen" : "on the screen: " + Quoted(texts));
}

}  // namespace

void AddAllCommands() {
    AddTimeCommands();
    AddInputCommands();
    AddCheckCommands();
    AddRaceCommands();
}

void Report(const std::string& message) {
    std::fprintf(stderr, "dravelin-pilot: %s\n", message.c_str());
}

std::string CheckScript(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        std::string why = line.Fault();
        if (why.empty() && !Commands::Find(line)) why = "there is no such command";
        if (!why.empty()) return fmt::format("line {}: {}\n{}", line.LineNumber(), line.Text(), why);
    }
    return {};
}

std::string RunLine(const Line& line, ScriptedGame& game) {
    const Command* command = Commands::Find(line);
    if (!command) return "there is no such command";
    try {
        // Args skips the words of the command's name, so index 0 is the first argument for
        // one-word and two-word names alike.
        command->run(game, Args(line, Commands::NameWords(*command)));
    } catch (const Failure& failure) {
        // Failure derives from std::exception, so it must be caught first, or a failed command
        // would be reported as a failure of the game.
        return failure.what();
    } catch (const std::exception& error) {
        return fmt::format("the game failed: {}", error.what());
    }
    return {};
}

bool RunScript(const std::vector<Line>& lines, ScriptedGame& game) {
    for (const Line& line : lines) {
        if (const std::string why = RunLine(line, game); !why.empty()) {
            ReportFailure(line, why);
            return false;
        }
    }
    return true;
}

}  // namespace dravelin::pilot
