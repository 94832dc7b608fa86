// Launch links: which are accepted, and the signed multi restore.
#include <gtest/gtest.h>

#include "app/links/KVTLaunchLinks.h"
#include "foundations/util/KVTUrlEncode.h"

namespace {

namespace Links = KVT::Common::KVTLaunchLinks;

TEST(KVTLaunchLinksTest, ValidLaunchUrls) {
    struct Case {
        const char* url;
        bool valid;
    } cases[] = {{"rummy://launch?x=1", true},
                 {"9app://parameters", true},
                 {"a.b-c://launch", true},
                 {"://launch", false},
                 {"-x://launch", false},
                 {"rummy://other", false},
                 {"", false}};
    for (const auto& c : cases) EXPECT_EQ(Links::IsValidLaunchUrl(c.url), c.valid) << c.url;
    EXPECT_EQ(KVT::Common::FormUrlDecode("a%7Cb+c%zz%4"), "a|b c%zz%4");
    auto q = Links::QueryParameters(
        "rummy://launch?MRST=a%3A1&x=&mrst=second&flag&PrgRstH=Ab&urwd=H4s+I%2Fw=");
    EXPECT_EQ(q["mrst"], "a:1");
    EXPECT_EQ(q["prgrsth"], "Ab");
    EXPECT_EQ(q["x"], "");
    EXPECT_TRUE(q.count("flag"));
    // A Base64 code keeps its '+' (the link was form-decoded once before).
    EXPECT_EQ(q["urwd"], "H4s+I/w=");
}

TEST(KVTLaunchLinksTest, MultiRestoreKeepsFirstValuesAndSkipsNonPairs) {
    auto pairs = Links::ParseMultiRestore("coins:10|gems:5|coins:99|junk|x:|lvl:3",
                                          "3263374537af90bfc9bb23cdae4780a8", "pepper");
    ASSERT_TRUE(pairs);
    const std::map<std::string, std::string, std::less<>> expected = {
        {"coins", "10"}, {"gems", "5"}, {"lvl", "3"}};
    EXPECT_EQ(*pairs, expected);
    // The escaped separator works too; the check covers the decoded data.
    pairs =
        Links::ParseMultiRestore("coins:10%7Cgems:5", "800a40429a53b669c71d77610419bf90", "pepper");
    ASSERT_TRUE(pairs);
    EXPECT_EQ(pairs->size(), 2u);
}

TEST(KVTLaunchLinksTest, ABadCheckRestoresNothing) {
    EXPECT_FALSE(
        Links::ParseMultiRestore("coins:10", "3263374537af90bfc9bb23cdae4780a8", "pepper"));
    // The comparison is exact: an upper-case check does not match.
    EXPECT_FALSE(Links::ParseMultiRestore("coins:10%7Cgems:5", "800A40429A53B669C71D77610419BF90",
                                          "pepper"));
    EXPECT_FALSE(Links::ParseMultiRestore("coins:10%7Cgems:5", "800a40429a53b669c71d77610419bf90",
                                          "another salt"));
}

}  // namespace
