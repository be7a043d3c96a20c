#pragma once

namespace dravelin {

enum class Build { Player, Developer };

// Reads the command line, opens the game, runs it until it quits and lands it; gives the process's exit code.
int GameMain(int argc, char** argv, Build build);

}  // namespace dravelin
