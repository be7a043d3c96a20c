#pragma once

#include <string>

// Facts about the machine that the game runs on.
namespace dravelin::Device {

// Random, made at first launch and kept in the data folder.
std::string UniqueIdentifier();
// The name under which the player is logged in.
std::string UserName();
int MemoryMegabytes();

}  // namespace dravelin::Device
