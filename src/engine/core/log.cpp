/*
 * Turns each message into one time-stamped line, sends it to standard error and to the file if one
 * is open, then raises an event for listeners. The one sink holds the file and the console
 * threshold, and its mutex guards both. The event is raised after that lock is released, so a
 * listener may itself write to the log.
 */
#include "engine/core/log.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>

namespace dravelin::Log {
namespace {

struct Sink {
    std::mutex mutex;
    std::FILE* file = nullptr;
    Level consoleLevel = Level::Info;
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

const char* LevelName(Level level) {
    switch (level) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "?";
}

// A log that has grown past this by the time it is opened starts afresh, with the one before kept beside it.
constexpr std::uintmax_t kKeptBytes = 1024 * 1024;

// A listener that logs must not raise the event again from inside itself.
thread_local bool raising = false;

// The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would be negative
// there and count as below 0x20.
bool IsControl(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return (byte < 0x20 && character != '\n' && character != '\t') || byte == 0x7F;
}

std::string Harmless(std::string_view message) {
    std::string text;
    text.reserve(message.size());
    for (const char character : message) {
        if (IsControl(character)) {
            text += fmt::format("\\x{:02x}", static_cast<unsigned char>(character));
        } else {
            text += character;
        }
    }
    return text;
}

}  // namespace

void Write(Level level, std::string_view raw) {
    std::string harmless;
    if (std::ranges::any_of(raw, IsControl)) harmless = Harmless(raw);
    // Empty means that nothing needed escaping, since an escaped text holds at least the four
    // characters of one \xNN.
    const std::string_view message = harmless.empty() ? raw : harmless;
    Sink& sink = TheSink();
    {
        const std::lock_guard lock(sink.mutex);
        const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
        const std::string line = fmt::format("{:%H:%M:%S} [{}] {}\n", now, LevelName(level), message);
        if (level >= sink.consoleLevel) std::fputs(line.c_str(), stderr);
        if (sink.file) {
            std::fputs(line.c_str(), sink.file);
            // Flushed line by line, so that the last lines before a crash are not lost in the
            // buffer.
            std::fflush(sink.file);
        }
    }
    // A message from a listener has been written above by now; it only raises no second event.
    if (raising) return;
    raising = true;
    Written().Raise(level, message);
    raising = false;
}

void OpenFile(const std::string& path) {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    if (sink.file) std::fclose(sink.file);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A file that does not exist yet sets the error and skips the move. One of exactly 1048576
    // bytes is still appended to.
    if (!error && size > kKeptBytes) std::filesystem::rename(path, path + ".old", error);
    sink.file = std::fopen(path.c_str(), "a");
}

void SetConsoleLevel(Level level) {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    sink.consoleLevel = level;
}

Event<Level, std::string_view>& Written() {
    static Event<Level, std::string_view> written;
    return written;
}

}  // namespace dravelin::Log
