#include "app/game_main.h"

// The developer build: the same game, with its consoles and the older tools shown.
int main(int argc, char** argv) {
    return dravelin::GameMain(argc, argv, dravelin::Build::Developer);
}
