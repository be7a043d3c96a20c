#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace dravelin::Log {

enum class Level { Info, Warning, Error };

// Goes to standard error, and to the file once one is opened. Messages carry what servers and other players sent, so
// control characters other than line ends and tabs are written as \xNN: no text can drive the terminal.
void Write(Level level, std::string_view message);
// Appends to the file; one that has grown past 1 MiB is first moved aside to PATH.old, over the one before.
void OpenFile(const std::string& path);
// The lowest level that standard error shows; the file gets everything.
void SetConsoleLevel(Level level);

// Raised for each message, on the thread that wrote it.
Event<Level, std::string_view>& Written();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace dravelin::Log
