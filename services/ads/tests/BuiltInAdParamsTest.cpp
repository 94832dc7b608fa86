/*
 * Feeds KVTBuiltInAdParams resource texts written in the tests and checks what each value reads as
 * and when readiness is signalled. The harness gives the provider a loader that notes the
 * requested path and an end-of-frame hook that only stores actions. Nothing is signalled until the
 * test calls EndFrame, so the states before and after it can both be checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundations/tests/KVTLogCaptureForTests.h"
#include "services/ads/KVTBuiltInAdParams.h"

using KVT::Common::KVTBuiltInAdParams;

namespace {

// A shipped-resources stand-in and an end-of-frame runner the test drives.
struct BuiltIn {
    // The provider is created in the body, after all members exist, because it may call the loader
    // or log an error from within its own constructor.
    explicit BuiltIn(std::optional<std::string> text, const std::string& name = "rummy") {
        params = std::make_unique<KVTBuiltInAdParams>(
            name,
            [this, text](const std::string& path) {
                asked.push_back(path);
                return text;
            },
            [this](std::function<void()> action) { endOfFrame.push_back(std::move(action)); });
        params->SetOnAdParamsReadyCB(nullptr, "reader", [this] { ++ready; });
    }
    void EndFrame() {
        // The list is emptied before the actions run. An action that queues another one then
        // leaves it for the next EndFrame and does not grow the vector being walked.
        for (auto& action : std::exchange(endOfFrame, {})) action();
    }
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    std::vector<std::string> asked;
    std::vector<std::function<void()>> endOfFrame;
    std::unique_ptr<KVTBuiltInAdParams> params;
    int ready = 0;
};

}  // namespace

TEST(BuiltInAdParams, ValuesAnswerByTheirKindAndAreReadyAtTheEndOfTheFrame) {
    BuiltIn b(R"({"Params":{"text":"hi","whole":12,"half":2.5,"other":3.5,"numeric":" -7 ",
        "fraction":"1.5","yes":true,"no":false,"huge":4000000000,"list":["a","b"],
        "mixed":["a",1],"object":{"x":1},"null":null}})");
    EXPECT_EQ(b.asked, std::vector<std::string>{"BuiltInAdparams/rummy"});
    EXPECT_EQ(b.ready, 0) << "the signal waits for the end of the frame";
    EXPECT_FALSE(b.params->adParamsReceived());
    b.EndFrame();
    EXPECT_EQ(b.ready, 1);
    EXPECT_TRUE(b.params->adParamsReceived());

    auto& p = *b.params;
    EXPECT_EQ(p.GetString("text", "d"), "hi");
    EXPECT_EQ(p.GetString("whole", "d"), "d") << "only a string is a string";
    // The default of -1 appears nowhere in the data, so it marks a value that could not be read as
    // an integer. Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Text counts if it
    // is a whole number, with blanks around it allowed. The booleans give 1 and 0, and 4000000000
    // is beyond the 32-bit limit of 2147483647.
    const std::map<std::string, std::int32_t> ints{
        {"whole", 12}, {"half", 2},     {"other", 4}, {"numeric", -7}, {"fraction", -1},
        {"yes", 1},    {"no", 0},       {"huge", -1}, {"list", -1},    {"object", -1},
        {"null", -1},  {"missing", -1}, {"text", -1}};
    for (const auto& [key, expected] : ints) EXPECT_EQ(p.GetInt(key, -1), expected) << key;
    EXPECT_TRUE(p.GetBool("yes", false));
    EXPECT_FALSE(p.GetBool("no", true));
    EXPECT_TRUE(p.GetBool("whole", true)) << "a number is no boolean";
    EXPECT_EQ(p.GetArray("list"), (std::vector<std::string>{"a", "b"}));
    // One item that is not a string voids the whole list; the a is not returned on its own.
    EXPECT_TRUE(p.GetArray("mixed").empty());
    EXPECT_TRUE(p.GetArray("text").empty());
    EXPECT_TRUE(b.log.errors.empty()) << b.log.All();
}

// A resource that is absent and one that cannot be used give different errors, each logged exactly
// once. Readiness must still come in every case, or callers waiting for the params would wait for
// ever; their reads then give the defaults.
TEST(BuiltInAdParams, AResourceThatDoesNotServeIsLoggedAndStillSignalsReadiness) {
    struct Case {
        std::optional<std::string> text;
        const char* error;
    };
    const Case cases[] = {
        {std::nullopt, "Could not find adparams at path: \"BuiltInAdparams/rummy\""},
        {R"({"Other":{}})", "Unable to parse ad params from URL: \"BuiltInAdparams/rummy\""},
        {R"({"Params":[1]})", "Unable to parse ad params from URL: \"BuiltInAdparams/rummy\""},
        {"{broken", "Unable to parse ad params from URL: \"BuiltInAdparams/rummy\""},
    };
    for (const auto& c : cases) {
        BuiltIn b(c.text);
        b.EndFrame();
        EXPECT_EQ(b.ready, 1) << c.error;
        EXPECT_EQ(b.log.errors, std::vector<std::string>{c.error});
        EXPECT_EQ(b.params->GetInt("k", 5), 5);
        EXPECT_EQ(b.params->GetString("k", "d"), "d");
    }
}

// The queued action outlives the provider here, so it has to notice that the provider is gone and
// neither touch it nor call the reader.
TEST(BuiltInAdParams, AProviderGoneBeforeTheEndOfTheFrameSignalsNothing) {
    BuiltIn b(R"({"Params":{}})");
    b.params.reset();
    b.EndFrame();
    EXPECT_EQ(b.ready, 0);
}
