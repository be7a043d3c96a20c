/*
 * Runs GameMain as the player build and returns its exit code.
 */
#include "app/game_main.h"

int main(int argc, char** argv) {
    return dravelin::GameMain(argc, argv, dravelin::Build::Player);
}
