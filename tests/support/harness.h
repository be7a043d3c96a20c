#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"

// Each test has a process, an empty data folder, open preference stores, a fixed seed and a virtual clock of its own.
// Run them through ctest, or one at a time with --gtest_filter.
namespace dravelin::test {

inline constexpr double kFrameSeconds = 1.0 / 60;

void RunFrames(int count = 1);
void RunSeconds(double seconds);
// False when the condition did not come true within that much virtual time.
bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);

// Collects what is logged while it lives.
class LogCapture : public Tracked {
public:
    LogCapture();

    // How many messages contain the text.
    int Count(std::string_view text) const;

    std::vector<std::string> messages;
};

// Below the repository's root, and below the build folder.
std::string SourcePath(std::string_view relative);
std::string BuildPath(std::string_view relative);

}  // namespace dravelin::test
