// The settings file is the player's to edit: any text in it gives the settings or one sentence naming the line.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "app/settings.h"
#include "fuzz_target.h"

// Writes the input to a file, loads it as settings and accepts two outcomes: both ports within 0
// to 65535, or a std::runtime_error whose text contains the file's path.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The process id keeps fuzzers running side by side from overwriting each other's file.
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("dravelin-fuzz-settings-" + std::to_string(getpid()) + ".toml"))
            .string();
    {
        // Leaving this block closes the stream, so buffered bytes reach the file before it is
        // loaded; truncating drops the tail of a longer earlier input.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // An exception of any other type is not caught here and ends the run as a crash.
    try {
        const dravelin::Settings settings = dravelin::LoadSettings(path);
        const auto port = [](int value) { return value >= 0 && value <= 65535; };
        if (!port(settings.server.port) || !port(settings.realtime.port)) dravelin::fuzz::Fail("a port out of range");
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()).find(path) == std::string_view::npos) {
            dravelin::fuzz::Fail("a refusal that does not name the file");
        }
    }
    return 0;
}
