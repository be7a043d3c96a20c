/*
 * Checks the sign-in of GamesPlatform, from the refusal before activation to an account that
 * outlives a sign-out. The platform is a single instance per process, so the refusal can be seen
 * only where nothing has activated it yet.
 */
#include "services/signin/games_platform.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/files.h"
#include "engine/host/data_folder.h"
#include "engine/host/device.h"

namespace dravelin {
namespace {

// The result is checked right after the call, so the callback must have run before Authenticate
// returned.
std::string Authenticate(GamesPlatform& platform) {
    bool answer = false;
    platform.Authenticate([&](bool success) { answer = success; });
    EXPECT_TRUE(answer);
    return platform.UserId();
}

TEST(GamesPlatform, RefusesUntilActivated) {
    GamesPlatform& platform = GamesPlatform::Instance();
    // The answer starts as true, so a false can only have come from the callback.
    bool answered = false, answer = true;
    platform.Authenticate([&](bool success) { answered = true, answer = success; });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(answer);
    EXPECT_EQ(platform.UserId(), "");
    EXPECT_EQ(platform.DisplayName(), "");
    EXPECT_FALSE(ReadFile(DataFolder::File(GamesPlatform::kAccountFile)));
}

TEST(GamesPlatform, MakesTheAccountOnceAndKeepsItPrivate) {
    GamesPlatform& platform = GamesPlatform::Instance();
    platform.Initialize({.requestEmail = true});
    platform.Activate();
    const std::string id = Authenticate(platform);
    EXPECT_EQ(id.size(), GamesPlatform::kAccountIdBytes * 2);
    EXPECT_NE(id, std::string(id.size(), '0'));
    EXPECT_EQ(platform.DisplayName(), Device::UserName());

    const std::string path = DataFolder::File(GamesPlatform::kAccountFile);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    // The mask leaves the permission bits without the file type; 0600 lets only the owner read and
    // write.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, static_cast<off_t>(GamesPlatform::kAccountIdBytes));

    platform.SignOut();
    EXPECT_FALSE(platform.IsAuthenticated());
    EXPECT_EQ(platform.UserId(), "");
    // Signing in again must find the stored account: the id is the same, and the file has not
    // grown.
    EXPECT_EQ(Authenticate(platform), id);
    EXPECT_EQ(ReadFile(path)->size(), GamesPlatform::kAccountIdBytes);
}

}  // namespace
}  // namespace dravelin
