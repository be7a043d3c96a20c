#include <string>
#include <vector>

#include "engine/host/links.h"
#include "support/harness.h"

namespace dravelin {
namespace {

TEST(Links, OnlyWebAndMailLinksWithoutStrayCharactersAreOpened) {
    std::vector<std::string> opened;
    Links::SetOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "https://a.example/x y", "http://a.example/\"; rm -rf ~",
          "https://", "ftp://a.example", "-https://a.example", "https://a.example/\n"}) {
        EXPECT_FALSE(Links::Open(refused)) << refused;
    }
    // Schemes are matched without regard to case.
    EXPECT_TRUE(Links::Open("HTTPS://a.example/page?q=1#top"));
    EXPECT_TRUE(Links::Open("mailto:a@b.example"));
    // Just the two accepted links arrived; the refused ones never reached the opener.
    EXPECT_EQ(opened.size(), 2u);
    // The last letter is two bytes in UTF-8, and each is escaped separately.
    EXPECT_EQ(Links::Escape("a b+c/ü"), "a%20b%2Bc%2F%C3%BC");
}

}  // namespace
}  // namespace dravelin
