#pragma once

#include <string_view>

// Opening a link in the player's own browser or mail program.
namespace dravelin::Links {

// Web and mail links only; anything else (a file, a program) is refused. False when refused or not opened.
bool Open(std::string_view url);
// Whether Open would hand the link on.
bool IsOpenable(std::string_view url);

}  // namespace dravelin::Links
