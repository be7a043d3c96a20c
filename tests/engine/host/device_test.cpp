/*
 * Checks that the device identifier lasts from launch to launch in a file only its owner can use,
 * and that the machine's description agrees with the system.
 */
#include "engine/host/device.h"

#include <sys/stat.h>

#include <fstream>

#include "child_process.h"
#include "engine/host/data_folder.h"
#include "support/harness.h"

namespace dravelin {
namespace {

using testing::MatchesRegex;

TEST(Device, IdentifierIsMadeOnceAndKeptPrivately) {
    // Another launch makes it first; this one must find the same.
    const std::string made = test::InChild([] { return Device::UniqueIdentifier(); });
    EXPECT_THAT(made, MatchesRegex("[0-9a-f]{32}"));
    // The child's memory went with it, so an equal identifier here must have come from what it
    // stored.
    EXPECT_EQ(Device::UniqueIdentifier(), made);
    EXPECT_EQ(Device::UniqueIdentifier(), made);

    struct stat status {};
    ASSERT_EQ(stat(DataFolder::File("device.id").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST(Device, DescribesTheMachine) {
    EXPECT_FALSE(Device::UserName().empty());

    std::ifstream memory("/proc/meminfo");
    std::string label;
    long kilobytes = 0;
    memory >> label >> kilobytes;
    ASSERT_EQ(label, "MemTotal:");
    // The division drops the remainder, so a result rounded the other way may differ by one.
    EXPECT_NEAR(Device::MemoryMegabytes(), kilobytes / 1024, 1);
}

}  // namespace
}  // namespace dravelin
