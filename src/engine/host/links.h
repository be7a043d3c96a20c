#pragma once

#include <functional>
#include <string>
#include <string_view>

// Links that the game asks the system to open: web pages and mail drafts.
namespace dravelin::Links {

// Only http, https and mailto links, with nothing in them that a link cannot hold (spaces, quotes, controls); the
// system's handler is called directly, never through a shell. False for a link refused or not opened.
bool Open(std::string_view url);

// An http or https link whose host part is not empty.
bool IsWebLink(std::string_view url);
// Everything but letters, digits and "-_.~" written as %XX, so that a text cannot add parts to a link.
std::string Escape(std::string_view text);

// Takes the place of the system's handler: tests and scripted runs see what would have been opened.
void SetOpener(std::function<bool(const std::string& url)> opener);

}  // namespace dravelin::Links
