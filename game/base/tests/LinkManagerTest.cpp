// The link router: registrations, queuing, handling passes and their reports.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/services/KVTILinkHandler.h"
#include "game/base/services/KVTLinkManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace {

using KVT::Common::KVTLinkManager;
using Links = KVTLinkManager;
using Status = Links::LinkStatus;

// A handler that answers what the test sets and notes every offer.
struct Handler : KVT::Common::KVTILinkHandler {
    // Registrations are static and outlive any one Links object, so the handler must take its own
    // out when it dies. Otherwise the registry would hold a dangling pointer and the name would
    // stay taken for the next test.
    ~Handler() override { Links::UnregisterLinkHandler(*this); }
    // The offer is noted before onOffer runs, so an offer whose callback calls back into the
    // manager is already on the list. The same answer goes to every offer until the test changes
    // it.
    Status AttemptHandleLink(Links::PendingLink& link, Links::HandlingContext context) override {
        offers.push_back({link.handledKey, link.handledValue().value_or("<none>"), context});
        if (onOffer) onOffer(link);
        return answer;
    }
    void Register(std::string_view name, std::uint32_t contexts,
                  Links::LinkType type = Links::LinkType::DeepLink,
                  Links::LinkUsageLimit limit = Links::LinkUsageLimit::Unlimited) {
        Links::RegisterLinkHandler(*this, type, name, contexts, limit);
    }
    struct Offer {
        std::string key, value;
        Links::HandlingContext context;
    };
    std::vector<Offer> offers;
    Status answer = Status::Handle;
    std::function<void(Links::PendingLink&)> onOffer;
};

// The error lines logged while it lives, without their level tag.
struct ErrorLines {
    std::vector<std::string> lines;
    // The listener captures this and writes to lines, so lines has to be declared, and therefore
    // built, before id.
    KVT::Common::KVTLogger::ListenerId id =
        KVT::Common::KVTLogger::AddErrorListener([this](const std::string& line) {
            // Only the text up to the first "] " is cut: "[X] abc" has it at index 2, and
            // substr(4) leaves "abc". A line without it is kept whole.
            const std::size_t tag = line.find("] ");
            lines.push_back(tag == std::string::npos ? line : line.substr(tag + 2));
        });
    // The destructor body runs before the members are destroyed, so no error can arrive while
    // lines is going away.
    ~ErrorLines() { KVT::Common::KVTLogger::RemoveErrorListener(id); }
};

// The analytics recorder is installed as the global instance for each test and taken out in
// TearDown. That runs after the test body's locals are gone, so a Links object in a body has the
// recorder for its whole life.
struct LinkRouter : ::testing::Test {
    void SetUp() override { KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics); }
    void TearDown() override { KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr); }
    // One 16 ms step of the timers. After the first update, a received link is offered by such a
    // step and not by the call that received it.
    void Frame() { timers.DoUpdate({0.016f, 0.016f}); }
    // The pointers aim into analytics.events, so ask again after more links have come in instead
    // of keeping an old result.
    std::vector<const KVT::Platform::RecordingAnalyticsManager::Event*> Events(
        const std::string& name) const {
        std::vector<const KVT::Platform::RecordingAnalyticsManager::Event*> out;
        for (const auto& e : analytics.events)
            if (e.name == name) out.push_back(&e);
        return out;
    }
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Timer::KVTTimerManager timers;
};

// Pins the parser alone, without a manager: which pieces of a query survive, how keys are folded
// and what happens to duplicates. The map is compared whole, so an extra key fails as well as a
// missing one.
TEST(LinkQuery, UrlsAndBareQueriesSplitIntoLowerCaseKeysAndUnescapedValues) {
    struct Case {
        const char* text;
        Links::Parameters expected;
    };
    // In the first row "B" has no equals sign and becomes key b with an empty value, while "c="
    // (empty value) and "d=x=y" (two equals signs) are dropped. Text without a question mark is
    // read as a query itself, which is why the bare URL becomes a key. In the last row the empty
    // key and the empty piece vanish and the later a wins.
    const Case cases[] = {
        {"rummy://open?a=1&B&c=&d=x=y", {{"a", "1"}, {"b", ""}}},
        {"c=spring&pid=x", {{"c", "spring"}, {"pid", "x"}}},
        {"rummy://open", {{"rummy://open", ""}}},
        // Split before unescaping: escaped separators stay inside.
        {"rummy://open?k%26y=v%3D1&n=%41+b#frag", {{"k&y", "v=1"}, {"n", "A+b"}}},
        {"=x&&a=1&a=2", {{"a", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Links::ParseUrlQueryString(c.text), c.expected);
    }
}

// Names are compared without case, so "Welcome" and "welcome" clash. The first registration stays
// and the second only logs an error, which is why late gets no offer.
TEST_F(LinkRouter, RegistrationsMadeBeforeTheManagerReceiveItsLinksAndANameIsTakenOnce) {
    Handler early, late;
    early.Register("Welcome", Links::BeforeDoFirstUpdate);
    ErrorLines errors;
    late.Register("welcome", Links::BeforeDoFirstUpdate);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_EQ(errors.lines[0], "Handler for link welcome is already registered");

    Links links;
    // Before the first update the link is offered inside this call, under BeforeDoFirstUpdate. It
    // is handled and already out of the queue when the call returns.
    EXPECT_TRUE(links.OnDeepLinkReceived("rummy://open?WELCOME=back"));
    ASSERT_EQ(early.offers.size(), 1u);
    EXPECT_EQ(early.offers[0].value, "back");
    EXPECT_TRUE(late.offers.empty());
    EXPECT_TRUE(links.pendingLinks().empty());

    // After the first update a registration still counts, with a complaint.
    links.OnFirstUpdateFinished();
    Handler after;
    after.Register("later", Links::LinkReceived);
    EXPECT_EQ(errors.lines.size(), 2u);
    EXPECT_TRUE(Links::Registrations().contains("later"));
}

// One received link can serve several handlers. Each registered key gets a queued link and a
// launch report of its own, while the open report is made once per received link.
TEST_F(LinkRouter, ALinkWithTwoRegisteredKeysQueuesOneLinkForEachAndReportsThem) {
    Handler campaign, reminder;
    // Wait keeps both links in the queue, so they can be inspected and offered again later.
    campaign.answer = reminder.answer = Status::Wait;
    campaign.Register("c", Links::LinkReceived, Links::LinkType::DeepLink,
                      Links::LinkUsageLimit::OncePerSession);
    reminder.Register("isNewGoalsReminder", Links::ViewDismissed, Links::LinkType::Notification);
    Links links;
    links.OnFirstUpdateFinished();
    links.SetDeeplinkOpenType(Links::DeeplinkOpenType::AppsFlyer_Direct);
    // The upper-case "C" finds the handler for "c", and a handler registered for notifications is
    // matched by a deep link too. No handler has the names pid or source, so these two queue
    // nothing.
    EXPECT_TRUE(links.OnDeepLinkReceived(Links::Parameters{
        {"C", "spring"}, {"isnewgoalsreminder", "1"}, {"pid", ""}, {"source", "mail"}}));
    ASSERT_EQ(links.pendingLinks().size(), 2u);

    const auto opened = Events("DeepLinkOpen");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->services, KVT::Platform::AnalyticsServices::TreasureData);
    EXPECT_EQ(opened[0]->parameters.at("parameter_deep_link_type"), "AppsFlyer_Direct");
    EXPECT_EQ(opened[0]->parameters.at("c"), "spring");
    const auto launched = Events("DeepLinkLaunched");
    ASSERT_EQ(launched.size(), 2u);
    // The whole map is compared: the source field becomes the link source, and the empty pid adds
    // nothing. There is no URL entry either, since the link came as parameters and not as text.
    EXPECT_EQ(launched[0]->parameters,
              (KVT::Platform::AnalyticsParameters{{"parameter_deep_link_destination", "c"},
                                                  {"parameter_deep_link_content", "spring"},
                                                  {"parameter_deep_link_source", "mail"}}));
    EXPECT_FALSE(links.pendingLinks()[0].isDeferredLink());

    // The open type goes with one report; not tried in the same call, but a frame later.
    EXPECT_FALSE(links.OnDeepLinkReceived("rummy://open?x=1"));
    EXPECT_FALSE(Events("DeepLinkOpen")[1]->parameters.contains("parameter_deep_link_type"));
    EXPECT_TRUE(campaign.offers.empty());
    Frame();
    ASSERT_EQ(campaign.offers.size(), 1u);
    EXPECT_EQ(campaign.offers[0].context, Links::LinkReceived);
    EXPECT_TRUE(reminder.offers.empty()) << "offered outside its contexts";
    // The view-dismissed pass runs inside this call. Only now does the reminder's context mask
    // match.
    links.OnViewDismissed();
    EXPECT_EQ(reminder.offers.size(), 1u);
}

// Follows one OncePerSession handler through the three answers: Wait leaves the link queued,
// Cancel and Handle remove it, and after either of these the same value is refused for the rest of
// the session.
TEST_F(LinkRouter, HandlersWaitHandleOrCancelAndOncePerSessionLinksComeOnce) {
    Handler handler;
    handler.Register("c", Links::LinkReceived | Links::ViewDismissed, Links::LinkType::DeepLink,
                     Links::LinkUsageLimit::OncePerSession);
    Links links;
    links.OnFirstUpdateFinished();

    handler.answer = Status::Wait;
    EXPECT_TRUE(links.OnDeepLinkReceived("rummy://open?c=spring"));
    // The same link again while pending: kept once, the copy with more parameters wins.
    EXPECT_FALSE(links.OnDeepLinkReceived("rummy://open?c=spring&pid=x"));
    // The refused repeat is not reported as a launch, so the count stays at one although its
    // parameters were taken over.
    EXPECT_EQ(Events("DeepLinkLaunched").size(), 1u);
    ASSERT_EQ(links.pendingLinks().size(), 1u);
    EXPECT_TRUE(links.pendingLinks()[0].queryParameters.contains("pid"));
    // The key is matched without case here as well.
    EXPECT_TRUE(links.IsLinkPending("C", "spring"));
    // This step offers the link under LinkReceived. The handler answers Wait, so it is still
    // queued afterwards.
    Frame();
    EXPECT_EQ(links.pendingLinks().size(), 1u);

    handler.answer = Status::Cancel;
    // The result tells whether a link was handled, not whether the queue changed: the cancelled
    // link is gone, yet the pass returns false.
    EXPECT_FALSE(links.AttemptHandleLink(Links::ViewDismissed)) << "a cancel is not a handle";
    EXPECT_TRUE(links.pendingLinks().empty());
    // Cancelled once a session: the same value is refused, another is queued.
    EXPECT_FALSE(links.OnDeepLinkReceived("c=spring"));
    handler.answer = Status::Handle;
    // The session limit counts key and value together, so "summer" is accepted although "spring"
    // has been used up.
    EXPECT_TRUE(links.OnDeepLinkReceived("c=summer"));
    EXPECT_TRUE(links.AttemptHandleLink(Links::ViewDismissed));
    EXPECT_FALSE(links.OnDeepLinkReceived("c=summer"));
}

// With no usage limit, equal links are not merged: both copies of the notification are kept and
// later offered. Notifications reach only notification handlers, so the internal name in the third
// call is refused.
TEST_F(LinkRouter, NotificationsAndInternalLinksQueueEveryCopyForTheirOwnType) {
    Handler goals, merge;
    goals.answer = merge.answer = Status::Wait;
    goals.Register("isNewGoalsReminder", Links::InterruptStartupPrompts,
                   Links::LinkType::Notification);
    merge.Register("TravelEventMerge", Links::AfterStartupPrompts, Links::LinkType::Internal);
    Links links;
    EXPECT_TRUE(links.OnNotificationReceived({{"isNewGoalsReminder", "1"}}));
    EXPECT_TRUE(links.OnNotificationReceived({{"isNewGoalsReminder", "1"}}));
    EXPECT_FALSE(links.OnNotificationReceived({{"TravelEventMerge", "1"}}));
    const Links::Parameters extra{{"Area", "north"}};
    // The extra parameters are merged with the link's own key and value, and all keys are lowered:
    // "Area" becomes "area" and "TravelEventMerge" becomes "traveleventmerge".
    EXPECT_TRUE(links.TriggerInternalLink("TravelEventMerge", "done", &extra));
    ASSERT_EQ(links.pendingLinks().size(), 3u);
    EXPECT_EQ(links.pendingLinks()[2].queryParameters,
              (Links::Parameters{{"area", "north"}, {"traveleventmerge", "done"}}));
    // Before the first update they were tried at once, outside their contexts.
    EXPECT_TRUE(goals.offers.empty());
    goals.answer = Status::Handle;
    // One pass offers every queued link whose context fits, here both notifications. The internal
    // link waits for AfterStartupPrompts and is the one left over.
    EXPECT_TRUE(links.AttemptHandleLink(Links::InterruptStartupPrompts));
    EXPECT_EQ(goals.offers.size(), 2u);
    EXPECT_EQ(links.pendingLinks().size(), 1u);
}

TEST_F(LinkRouter, APassStartedByAHandlerReturnsAtOnceAndItsNewLinksWaitForTheNextMoment) {
    Handler first, second;
    first.Register("first", Links::ViewDismissed, Links::LinkType::Internal);
    second.Register("second", Links::ViewDismissed, Links::LinkType::Internal);
    Links links;
    links.OnFirstUpdateFinished();
    links.TriggerInternalLink("first", "1");
    // Starts as true so that the check below fails if the nested call never runs.
    bool inner = true;
    // The handler calls back into the manager in the middle of a pass. The nested pass must return
    // false without offering anything, or the first link, still queued, would be offered again
    // without end.
    first.onOffer = [&](Links::PendingLink&) {
        inner = links.AttemptHandleLink(Links::ViewDismissed);
        links.TriggerInternalLink("second", "2");
    };
    // The walk has to cope with a queue that grows under it: the second link is appended during
    // the first one's offer and is reached by the same pass.
    EXPECT_TRUE(links.AttemptHandleLink(Links::ViewDismissed));
    EXPECT_FALSE(inner);
    // The link raised during the pass was walked in it too.
    EXPECT_EQ(second.offers.size(), 1u);
    EXPECT_TRUE(links.pendingLinks().empty());
}

TEST_F(LinkRouter, AHandlerThatGoesTakesItsRegistrationAndItsWaitingLinks) {
    Links links;
    {
        // The inner scope destroys the handler while the manager lives on, with one of its links
        // still waiting.
        Handler gone;
        gone.answer = Status::Wait;
        gone.Register("gone", Links::ViewDismissed, Links::LinkType::Internal);
        links.TriggerInternalLink("gone", "1");
        EXPECT_EQ(links.pendingLinks().size(), 1u);
    }
    // Unregistering also drops the waiting links of that handler. If they stayed, the next pass
    // would call an object that no longer exists.
    EXPECT_TRUE(links.pendingLinks().empty());
    EXPECT_FALSE(Links::Registrations().contains("gone"));
    EXPECT_FALSE(links.AttemptHandleLink(Links::ViewDismissed));
}

// Each failing row breaks a single rule and must log exactly one line. Validation wants the name
// in lower case already, whereas RegisterLinkHandler takes mixed case and lowers it.
TEST(LinkConfigCheck, ARegistrationIsCheckedForHandlerContextsNameAndReservedNames) {
    Handler handler, taken;
    taken.Register("taken", Links::LinkReceived);
    struct Case {
        bool withHandler;
        std::uint32_t contexts;
        const char* name;
        const char* error;
    };
    // A null error marks the row that must pass and log nothing. The first row has no handler, so
    // its message names the link, while most others use the config's own label, "H".
    const Case cases[] = {
        {false, 16, "x",
         "Link handler for x is not assigned or does not implement KVTILinkHandler"},
        {true, 0, "x", "No handling contexts configured for link handler H"},
        {true, 16, "", "Missing handledLink for link handler H"},
        {true, 16, "Name", "Link handler name must be lowercase"},
        {true, 16, "pid", "Link handler H name is used elsewhere in launch URL handling"},
        {true, 16, "dccrh", "Link handler H name is used elsewhere in launch URL handling"},
        {true, 16, "taken", "Handler for link taken is already registered"},
        {true, 16, "free", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so lines from an earlier one cannot count.
        ErrorLines errors;
        Links::LinkConfig config{c.withHandler ? &handler : nullptr,
                                 Links::LinkType::DeepLink,
                                 c.name,
                                 c.contexts,
                                 Links::LinkUsageLimit::Unlimited,
                                 "H"};
        EXPECT_EQ(Links::ValidateLinkConfig(config), c.error == nullptr);
        EXPECT_EQ(errors.lines,
                  c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    }
}

}  // namespace

namespace {

// Checks the queue from the raw link text on: which registered names get a link, and that each
// queued link carries the full parameter set, not just its own pair.
TEST_F(LinkRouter, ReceivedLinksQueueTheirParametersForEachRegisteredName) {
    struct Case {
        const char* link;
        std::vector<std::string> queuedFor;  // in name order
        Links::Parameters parameters;        // of every queued link
    };
    // In the first row c has a handler but an empty value, so it is dropped before matching and
    // only a and b are queued. The whole received text is added under "link". It replaces a query
    // field of that name, so "evil" is lost in the last row.
    const Case cases[] = {
        {"rummy://open?a=1&B&c=&d=x=y",
         {"a", "b"},
         {{"a", "1"}, {"b", ""}, {"link", "rummy://open?a=1&B&c=&d=x=y"}}},
        {"c=spring&pid=x", {"c"}, {{"c", "spring"}, {"pid", "x"}, {"link", "c=spring&pid=x"}}},
        {"rummy://open", {}, {}},
        // Reserved names belong to the launch URLs: their handler gets nothing.
        {"rummy://open?abtest=ab_x&abbucket=on", {}, {}},
        // A notification handler's name in a deep link is queued too.
        {"rummy://open?c=spring&isnewgoalsreminder=1",
         {"c", "isnewgoalsreminder"},
         {{"c", "spring"},
          {"isnewgoalsreminder", "1"},
          {"link", "rummy://open?c=spring&isnewgoalsreminder=1"}}},
        // A query field named "link" does not stand for the URL that came.
        {"myapp://h?z=1&link=evil&c=x",
         {"c"},
         {{"c", "x"}, {"z", "1"}, {"link", "myapp://h?z=1&link=evil&c=x"}}},
    };
    Handler handler;
    handler.answer = Status::Wait;
    for (const char* name : {"a", "b", "c", "abtest"}) handler.Register(name, Links::LinkReceived);
    handler.Register("isNewGoalsReminder", Links::LinkReceived, Links::LinkType::Notification);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // A new manager for each row starts with an empty queue, while the static registrations
        // made above serve all rows.
        Links links;
        links.OnFirstUpdateFinished();
        EXPECT_EQ(links.OnDeepLinkReceived(c.link), !c.queuedFor.empty());
        std::vector<std::string> queued;
        for (const auto& link : links.pendingLinks()) {
            queued.push_back(link.handledKey);
            EXPECT_EQ(link.queryParameters, c.parameters);
        }
        EXPECT_EQ(queued, c.queuedFor);
    }
    // The launch report names the whole URL too.
    const auto launched = Events("DeepLinkLaunched");
    // The recorder gathers reports over all rows, so the last event belongs to the last row.
    ASSERT_FALSE(launched.empty());
    EXPECT_EQ(launched.back()->parameters.at("parameter_deep_link_url"),
              "myapp://h?z=1&link=evil&c=x");
}

TEST_F(LinkRouter, NotificationDataQueuesForNotificationHandlersOnly) {
    struct Case {
        Links::Parameters data;
        std::vector<std::string> queuedFor;
    };
    // Only the first row names a usable notification handler. The second has no handler at all,
    // "abtest" is reserved even though a handler is registered for it, and "c" belongs to a
    // deep-link handler.
    const Case cases[] = {
        {{{"isNewGoalsReminder", "true"}, {"parameter_notification_id", "1"}},
         {"isnewgoalsreminder"}},
        {{{"comeBackNotificationDay", "1"}, {"parameter_notification_id", "7"}}, {}},
        {{{"abtest", "x"}}, {}},
        {{{"c", "spring"}}, {}},  // a deep-link handler's name
    };
    Handler handler;
    handler.answer = Status::Wait;
    handler.Register("c", Links::LinkReceived);
    handler.Register("abtest", Links::LinkReceived, Links::LinkType::Notification);
    handler.Register("isNewGoalsReminder", Links::LinkReceived, Links::LinkType::Notification);
    for (const Case& c : cases) {
        Links links;
        // The first update has not finished, so the manager tries the link at once. The handler is
        // registered for LinkReceived only, so the link stays queued and can be read below.
        EXPECT_EQ(links.OnNotificationReceived(c.data), !c.queuedFor.empty());
        std::vector<std::string> queued;
        for (const auto& link : links.pendingLinks()) queued.push_back(link.handledKey);
        EXPECT_EQ(queued, c.queuedFor);
    }
}

}  // namespace
