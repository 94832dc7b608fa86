// Outside text in a log line: bounded, one line.
#include "foundations/logging/KVTLogExcerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using KVT::Common::LogExcerpt;

TEST(LogExcerpt, CutsLongTextAndEscapesLineBreaksAndControls) {
    EXPECT_EQ(LogExcerpt("code=abc"), "code=abc");
    EXPECT_EQ(LogExcerpt("a\nb\rc\td\x01"), "a\\nb\\rc\\td\\x01");
    const std::string big(258 * 1024, 'x');
    const std::string cut = LogExcerpt(big);
    // 258 * 1024 is 264192: the suffix gives the full length, not the 300 bytes kept.
    EXPECT_EQ(cut, std::string(300, 'x') + "... (264192 bytes)");
    // Escaping must hold for cut text too, here with a limit of 10.
    EXPECT_EQ(LogExcerpt(std::string(1000, '\n'), 10).find('\n'), std::string::npos);
}

}  // namespace
