#include <gtest/gtest.h>

#include <string>

#include "engine/host/links.h"

namespace dravelin {
namespace {

TEST(Links, OnlyWebAndMailLinksAreHandedOn) {
    const struct {
        std::string url;
        bool openable;
    } cases[] = {
        {"https://example.org/help", true},
        {"HTTP://example.org", true},
        {"mailto:support@example.org", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"https://example.org/" + std::string(3000, 'a'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Links::IsOpenable(c.url), c.openable) << c.url.substr(0, 40);
    EXPECT_FALSE(Links::Open("file:///etc/passwd"));
}

}  // namespace
}  // namespace dravelin
