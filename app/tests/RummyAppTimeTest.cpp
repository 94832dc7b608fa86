// The app clock's testing option: which texts read as a local start time,
// and the clock running on from it.
#include <gtest/gtest.h>

#include "app/play/RummyAppTime.h"
#include "foundations/time/KVTDateTime.h"

namespace {

using Rummy::App::RummyAppTime;

// Checks which start texts the clock option accepts and that a clock built from one runs on from
// that time. Parse gives an empty optional for a refused text, so the later lines dereference it
// only with texts expected to read.
TEST(RummyAppTime, OnlyWholeRealLocalTimesRead) {
    struct Case {
        const char* text;
        bool reads;
    };
    const Case cases[] = {
        {"2027-03-20T09:00", true},   {"2028-02-29T23:59", true},
        {"2027-02-29T10:00", false},  {"2027-13-01T10:00", false},
        {"2027-03-20T24:00", false},  {"2027-03-20T09:60", false},
        {"2027-03-20 09:00", false},  {"2027-3-20T09:00", false},
        {"2027-03-20T09:00Z", false}, {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RummyAppTime::Parse(c.text).has_value(), c.reads) << c.text;
    EXPECT_EQ(*RummyAppTime::Parse("2027-03-20T09:05"),
              KVT::System::DateTime(2027, 3, 20, 9, 5, 0));
}

TEST(RummyAppTime, TheClockStartsThereAndRunsOn) {
    const auto start = *RummyAppTime::Parse("2027-03-20T09:00");
    {
        RummyAppTime clock(start);
        const auto now = KVT::Common::KVTDateTime::Now();
        EXPECT_GE(now, start);
        // The clock keeps moving, so the test allows it ten minutes rather than expecting the
        // exact start.
        EXPECT_LT(now, start.AddMinutes(10));
        EXPECT_EQ(KVT::Common::KVTDateTime::Today(), start.Date());
    }
    // The block has ended the option's clock by now.
    EXPECT_GT(KVT::Common::KVTDateTime::Now().Year(), 2000);
}

}  // namespace
