// Stream, integer, date and callback extensions.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundations/extensions/DateTimeExtensions.h"
#include "foundations/extensions/DelegateExtensions.h"
#include "foundations/extensions/IntExtensions.h"
#include "foundations/extensions/StreamExtensions.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/util/KVTCulture.h"

namespace X = KVT::Extensions;
using KVT::Common::KVTBinaryReader;
using KVT::Common::KVTCulture;
using KVT::System::DateTime;
using KVT::System::DateTimeKind;

TEST(StreamExtensions, ShortInputGivesTheDefaultAndReadsNothing) {
    // The explicit length keeps the zero bytes, which would otherwise end the text. The 11 bytes
    // are a little-endian integer, the float 1.0 and three single bytes.
    const std::string bytes("\x01\x02\x03\x04\x00\x00\x80\x3F\x05\x06\x07", 11);
    KVTBinaryReader r(bytes);
    EXPECT_EQ(X::ReadInt32Safe(r, -1), 0x04030201);
    EXPECT_EQ(X::ReadSingleSafe(r, -1), 1.0f);
    EXPECT_EQ(r.Position(), 8u);
    // Four bytes are needed and three are left, so the default comes back and the position stays
    // at 8. The next read can still use those three.
    EXPECT_EQ(X::ReadInt32Safe(r, -1), -1);  // three bytes left
    EXPECT_EQ(X::ReadUInt32Safe(r, 9u), 9u);
    EXPECT_EQ(X::ReadDoubleSafe(r, 2.5), 2.5);
    EXPECT_EQ(r.Position(), 8u);
    // Any byte but zero reads as true; here it is the 5, and one byte is used up.
    EXPECT_TRUE(X::ReadBooleanSafe(r, false));
    // This read does take what is left: 6 and 7, with the missing two places filled by the
    // default.
    EXPECT_EQ(X::ReadBytesSafe(r, 4, 0xEE), (std::vector<std::uint32_t>{6, 7, 0xEE, 0xEE}));
    EXPECT_EQ(X::ReadByteSafe(r, 3), 3);
    EXPECT_TRUE(X::ReadBytesSafe(r, -2, 0).empty());
    // The reader's own method throws at the end of the data, where the safe form above returned
    // its default.
    EXPECT_THROW(r.ReadByte(), std::out_of_range);
}

TEST(IntExtensions, RomanNumerals) {
    struct Case {
        std::int32_t n;
        const char* text;
    };
    // Zero has no numeral and gives an empty text. A negative number gets a minus sign, and above
    // 3999 the M is simply repeated.
    const Case cases[] = {{1994, "MCMXCIV"},   {0, ""},    {-4, "-IV"}, {4000, "MMMM"},
                          {3999, "MMMCMXCIX"}, {40, "XL"}, {9, "IX"}};
    for (const auto& c : cases) EXPECT_EQ(X::ToRomanNumeral(c.n), c.text) << c.n;
    EXPECT_EQ(X::ToRomanNumeral(14u), "XIV");
    // The lowest value has no positive counterpart but still converts.
    const std::string lowest = X::ToRomanNumeral(std::numeric_limits<std::int32_t>::min());
    // 2147483648 is 2147483 thousands and 648. That makes one sign, 2147483 times M, and the eight
    // letters of DCXLVIII.
    EXPECT_EQ(lowest.size(), 1u + 2147483u + 8u);
    // The last nine letters are the final M and the 648.
    EXPECT_EQ(lowest.substr(lowest.size() - 9), "MDCXLVIII");
}

TEST(DateTimeExtensions, UnitsSinceEpochTruncateTowardZero) {
    const DateTime oneSecond(1970, 1, 1, 0, 0, 1, DateTimeKind::Utc);
    EXPECT_EQ(X::SecondsSinceEpoch(oneSecond), 1);
    EXPECT_EQ(X::MillisecondsSinceEpoch(oneSecond), 1000);
    const DateTime halfBefore =
        DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddMilliseconds(500);
    // Half a second before the epoch is -0.5 seconds, which truncates to 0; rounding down would
    // give -1.
    EXPECT_EQ(X::SecondsSinceEpoch(halfBefore), 0);
    EXPECT_EQ(X::MillisecondsSinceEpoch(halfBefore), -500);
    // The time is taken as written, with no shift for the local zone: two and a half days truncate
    // to 2.
    EXPECT_EQ(X::DaysSinceEpoch(DateTime(1970, 1, 3, 12, 0, 0, DateTimeKind::Local)), 2);
    EXPECT_EQ(X::HoursSinceEpoch(DateTime(1970, 1, 3, 12, 0, 0)), 60);
    EXPECT_EQ(X::MinutesSinceEpoch(DateTime(1969, 12, 31, 23, 0, 0)), -60);
    EXPECT_EQ(X::EPOCH_TIME, DateTime::UnixEpoch());
}

TEST(DateTimeExtensions, ShortDateUsesTheCultureSeparator) {
    // The current culture is global, so it is saved here and put back at the end. The checks
    // between are EXPECTs, which let the test run on to that line.
    const KVTCulture saved = KVTCulture::Current();
    KVTCulture::SetCurrent(KVTCulture("en-US"));
    EXPECT_EQ(X::ToShortDateStringNoLeadingZero(DateTime(2024, 3, 5)), "3/5/24");
    // Month and day lose their leading zero, but the year keeps two digits, as in 09.
    EXPECT_EQ(X::ToShortDateStringNoLeadingZero(DateTime(2009, 12, 25)), "12/25/09");
    KVTCulture::SetCurrent(KVTCulture("de-DE"));
    // Only the separator follows the culture. The month still comes first, so 5 March is 3.5.24 in
    // German too.
    EXPECT_EQ(X::ToShortDateStringNoLeadingZero(DateTime(2024, 3, 5)), "3.5.24");
    KVTCulture::SetCurrent(saved);
}

TEST(DelegateExtensions, AbsentCallbacksAreSkippedAndFailuresReported) {
    KVT::Testing::LogCapture log;
    auto& reports = log.exceptions;
    int sum = 0;
    X::InvokeNullCheck(std::function<void(int, int)>{}, 1, 2);
    // A null function pointer counts as absent, just like an empty std::function.
    X::InvokeNullCheck(static_cast<void (*)()>(nullptr));
    X::InvokeNullCheck([&](int a, int b) { sum = a + b; }, 1, 2);
    X::InvokeNullCheck(std::function<void()>([] { throw std::runtime_error("boom"); }));
    // A thrown value that is no std::exception is caught and reported as well.
    X::InvokeNullCheck([] { throw 7; });
    EXPECT_EQ(sum, 3);
    // Only the two throwing callbacks are reported; the skipped ones leave no trace.
    ASSERT_EQ(reports.size(), 2u);
    // The report starts with the exception's own message, followed by the place and the
    // explanation.
    EXPECT_NE(reports[0].find("boom : InvokeNullCheck : Exception thrown by the delegate of the "
                              "invocation."),
              std::string::npos)
        << reports[0];
}
