#include <gtest/gtest.h>

#include "player.h"

namespace dravelin::test {
namespace {

TEST(Names, AreShortPrintableAndUnique) {
    ServerUnderTest local;
    auto first = local.NewPlayer("play-1");
    auto second = local.NewPlayer("play-2");
    ASSERT_TRUE(first->Join());
    ASSERT_TRUE(second->Join());
    first->Ask("GET_USER");
    const Json secondUser = *second->Ask("GET_USER");
    EXPECT_EQ(secondUser["status"], Json(0));
    // Both came as "Driver": the second, finding it taken, was named after its id number, and is told so at once.
    EXPECT_EQ(secondUser["username"], Json("Driver" + secondUser["idnumber"].AsText()));
    second->Ask("SET_USER", Json::Parse(R"({"game_data":"{}","save_number":1})"));
    EXPECT_EQ((*second->Ask("GET_USER"))["username"], Json("Driver" + secondUser["idnumber"].AsText()));

    struct Case {
        const char* name;
        Player* who;
        int status;
        int code;
    };
    const Case cases[] = {
        {"Speedy", first.get(), 1, 0},
        {"speedy", second.get(), 1, 2},            // Taken, whatever the case.
        {"Speedy", first.get(), 1, 0},             // One's own name again.
        {"Sixteen letters!", second.get(), 0, 1},  // Too long.
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9",
         second.get(), 1, 0},  // Fifteen letters, thirty bytes.
        {" Padded", second.get(), 0, 2},
        {"", second.get(), 0, 2},
        {"Tab\there", second.get(), 0, 2},
        {"Del\x7f", second.get(), 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json fields(Json::Object{});
        fields.Set("new_username", c.name);
        const auto reply = c.who->Ask("CHANGE_USERNAME", fields);
        ASSERT_TRUE(reply);
        EXPECT_EQ((*reply)["status"], Json(c.status));
        EXPECT_EQ((*reply)["code"], Json(c.code));
    }

    first->Ask("SET_USER", Json::Parse(R"({"game_data":"{}","save_number":1})"));
    EXPECT_EQ((*first->Ask("GET_USER"))["username"], Json("Speedy"));
}

}  // namespace
}  // namespace dravelin::test
