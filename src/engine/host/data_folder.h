#pragma once

#include <string>
#include <string_view>

// The folder that holds everything one player's game keeps.
namespace dravelin::DataFolder {

// $XDG_DATA_HOME/dravelin.
std::string DefaultPath();

// Creates the folder (mode 0700) and holds it for this process. Throws a std::runtime_error whose text is meant for
// the player when it cannot be created or another running game holds it.
void Open(const std::string& path);

// The path of a file in it.
std::string File(std::string_view name);

}  // namespace dravelin::DataFolder
