// The special tab: the order of its cards, which events get a card (active
// first, a definition once, upcoming ones within two days of the server
// time, only viewable events with a card template), and the cards built as
// copies of their template.
#include <gtest/gtest.h>

#include "competition/dynamicevents/tests/DynamicEventTestKind.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "meta/achievements/screens/TBXSpecialGoalsTabView.h"

namespace TBX::DynamicEvent::Testing {
namespace {

using Goals::TBXSpecialGoalsTabView;
using Goals::TBXSpecialGoalsUICard;

class TestCard : public TBXSpecialGoalsEventUICard {
public:
    static void DescribeFields(Engine::FieldTable<TestCard>& t) {
        // The same table is passed on as one of the root card class, so the inherited fields, such
        // as the divider handle, are described for TestCard too.
        auto base = t.As<TBXSpecialGoalsUICard>();
        TBXSpecialGoalsUICard::DescribeFields(base);
    }
    // Counting lets a test tell a card that was filled once from one that was skipped or filled
    // twice.
    void Populate() override { ++populated; }
    int populated = 0;
};

// A card class of its own, and one derived from the test card.
class OtherCard : public TBXSpecialGoalsEventUICard {
public:
    // Nothing is counted here, because this class matters for its type alone: it is no relative of
    // TestCard, so neither can stand in for the other.
    void Populate() override {}
};
// Adds no behaviour to TestCard. It differs in type, which is what template matching and the
// dynamic_cast in the last test look at.
class DerivedTestCard : public TestCard {
public:
    static void DescribeFields(Engine::FieldTable<DerivedTestCard>& t) {
        // The chain goes through TestCard, which passes the table on to the root card class, so a
        // field added at either level reaches this type as well.
        auto base = t.As<TestCard>();
        TestCard::DescribeFields(base);
    }
};

// Derives from the root card class and not from the event card class, so it can be displayed and
// sorted with the event cards but cannot be listed as an event template.
class TestOpponentCard : public TBXSpecialGoalsUICard {
public:
    // This priority lies between those of active and finished event cards, which is where the sort
    // test expects the opponent.
    int GetFixedPriority() const override { return SPECIAL_OPPONENTS_PRIORITY; }
    DateTime GetExpirationDate() const override { return DateTime(2026, 6, 30, 0, 0, 0); }
    void Init() override { ++inits; }
    void Populate() override { ++populated; }
    int inits = 0, populated = 0;
};

// A schedule whose upcoming occurrences the test writes.
class ScriptedSchedule : public TestSchedule {
public:
    std::vector<ScheduledEventOccurrence> occurrences;
    // The date passed in is ignored and the whole list is returned, so any cut-off by time seen in
    // a test is made by the caller.
    std::vector<ScheduledEventOccurrence> GetUpcomingEvents(DateTime) override {
        return occurrences;
    }
};

// Names OtherCard as its card class. TabFixture has no template of that class, so such an event
// can be upcoming and still get no card.
class NoCardDefinition : public TestDefinition {
public:
    TBXSpecialGoalsEventCardType GetSupportedEventCardType() const override {
        return TBXSpecialGoalsEventCardType::Of<OtherCard>();
    }
};

struct TabFixture {
    // Members are destroyed in reverse order, so the events declared here outlive the world and
    // the tab inside it.
    DynamicEventWorld events;
    Engine::World world;
    // These three pointers do not own anything. They point at components of objects in world and
    // are valid only while it holds them.
    TBXSpecialGoalsTabView* tab = nullptr;
    TestCard* cardTemplate = nullptr;
    TestOpponentCard* opponent = nullptr;

    TabFixture() {
        Engine::UI::RegisterUiTypes(world);
        // The tab makes copies of objects that carry this component. The last test registers its
        // derived card class in the same way before copying it.
        world.Registry().Register<TestCard>("TestCard");
        Engine::Object& root = world.CreateObject("Tab");
        tab = &root.Add<TBXSpecialGoalsTabView>();
        Engine::Object& column = world.CreateObject("Column", root);
        Engine::Object& opponentObject = world.CreateObject("Opponent", column);
        opponent = &opponentObject.Add<TestOpponentCard>();
        tab->specialOpponentCard = Engine::Handle<TBXSpecialGoalsUICard>(opponent);
        // The template sits in the same column as the opponent card, and copies made under the
        // template's parent become siblings of both. That lets SortUICards order all the cards by
        // sibling index.
        Engine::Object& templateObject = world.CreateObject("EventCardTemplate", column);
        cardTemplate = &templateObject.Add<TestCard>();
        // The divider is a child of the template, so it is copied along with it. The sort test
        // depends on each copy's handle leading to its own divider: one shared divider could not
        // be on for the first card and off for the last.
        Engine::Object& divider = world.CreateObject("Divider", templateObject);
        cardTemplate->belowCardDividerImage =
            Engine::Handle<Engine::UI::Image>(&divider.Add<Engine::UI::Image>());
        tab->availableEventCardObjects.emplace_back(cardTemplate);
    }
    // Gives each displayable event as "state:eventId", in the tab's order. It passes false, which
    // returns the list from the last refresh if there is one, so a change to a manager shows up
    // only after Init.
    std::vector<std::string> States() {
        std::vector<std::string> states;
        for (const auto& c : tab->GetDisplayableDynamicEvents(false))
            states.push_back(c.state + ":" + c.eventDefinition->eventId);
        return states;
    }
};

TEST(SpecialGoalsTab, CardsSortByPriorityThenExpiryAndOnlyTheLastHasNoDivider) {
    TabFixture fx;
    auto manager = std::make_shared<TestManager>();
    fx.events.collection.Register(manager);
    manager->AttemptToActivateNewEvent(DateTime(2026, 6, 10, 13, 0, 0), false);
    auto active = manager->activeEventOfKind();
    auto* definition = manager->schedule().eventDefinition.get();
    // Builds a card by hand in place of the tab: clone the template beside itself, switch the copy
    // on, give it a state, and list it. Locked and upcoming cards get a null event, as no instance
    // of theirs is running.
    auto make = [&](const char* state, bool withEvent) {
        auto& o =
            fx.world.Clone(fx.cardTemplate->GetObject(), fx.cardTemplate->GetObject().Parent());
        o.SetActive(true);
        auto* card = o.Find<TestCard>();
        card->Init(definition, withEvent ? active : nullptr, state);
        fx.tab->displayedCards.emplace_back(card);
        return card;
    };
    // Cards are added in nearly the reverse of the expected order, with the opponent last, so the
    // check cannot pass by insertion order.
    auto* locked = make("Locked", false);
    auto* upcoming = make("Upcoming", false);
    auto* finished = make("Finished", true);
    auto* activeCard = make("Active", true);
    fx.tab->displayedCards.emplace_back(fx.opponent);
    fx.tab->SortUICards();
    std::vector<TBXSpecialGoalsUICard*> order;
    for (const auto& c : fx.tab->displayedCards) order.push_back(c.Get());
    const std::vector<TBXSpecialGoalsUICard*> expected = {activeCard, fx.opponent, finished,
                                                          upcoming, locked};
    EXPECT_EQ(order, expected);
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The template is also in the column and was created before the copies, so the sort has to
        // move the five displayed cards ahead of it to give them indices 0 to 4.
        EXPECT_EQ(order[i]->GetObject().SiblingIndex(), i);
        // The opponent card has no divider and is skipped. With five cards, i + 1 < 5 holds for
        // indices 0 to 3, so only the card at index 4 must have its divider off.
        if (auto* divider = order[i]->belowCardDividerImage.Get()) {
            EXPECT_EQ(divider->GetObject().IsActiveSelf(), i + 1 < order.size()) << i;
        }
    }
}

TEST(SpecialGoalsTab, EventsGetCardsOnceWithinTwoDaysAndOnlyWhenViewableWithATemplate) {
    TabFixture fx;
    // Every start and end below is an offset from the fixture's server time, so the two-day limit
    // is measured from the same instant the tab uses.
    const DateTime now = fx.events.serverTime.now;
    // The daily event runs now; a second manager has the same definition
    // finished: the definition shows once, as active.
    auto daily = std::make_shared<TestManager>(MakeSchedule(0, 24, "daily"), "TST");
    fx.events.collection.Register(daily);
    daily->AttemptToActivateNewEvent(now, false);
    ASSERT_TRUE(daily->activeEventOfKind());
    auto sharedSchedule = MakeSchedule(0, 24, "daily");
    // Both managers now hold the very same definition object, not just two with equal ids.
    sharedSchedule->eventDefinition = daily->schedule().eventDefinition;
    auto second = std::make_shared<TestManager>(sharedSchedule, "TS2");
    fx.events.collection.Register(second);
    second->AttemptToActivateNewEvent(now, false);
    // An event has to be active before it can finish, so the second manager first activates one
    // and then ends it.
    second->FinishEvent(second->activeEventOfKind());
    ASSERT_TRUE(second->finishedEventOfKind());
    // Two managers share this definition, so its owner is set explicitly to daily, the manager
    // whose events are hidden further down.
    daily->schedule().eventDefinition->AttachToEventManager(daily.get());
    // Upcoming occurrences: in one day, at exactly two days, a second
    // later, and after that one a day later again (past the first too-late
    // occurrence nothing counts).
    auto scripted = std::make_shared<ScriptedSchedule>();
    scripted->eventDefinition = std::make_shared<TestDefinition>();
    scripted->eventDefinition->eventId = "soon";
    auto edge = std::make_shared<TestDefinition>();
    edge->eventId = "edge";
    auto late = std::make_shared<TestDefinition>();
    late->eventId = "late";
    auto after = std::make_shared<TestDefinition>();
    after->eventId = "after";
    auto noCard = std::make_shared<NoCardDefinition>();
    noCard->eventId = "nocard";
    // The limit is inclusive: a start at now + 2 days counts, one second more does not. "nocard"
    // at 1.2 days is inside the window and is dropped only later, for lack of a template. The
    // entries hold raw pointers, so the shared pointers above must live until the test ends.
    scripted->occurrences = {{scripted->eventDefinition.get(), now.AddDays(1), now.AddDays(1.5)},
                             {noCard.get(), now.AddDays(1.2), now.AddDays(1.7)},
                             {edge.get(), now.AddDays(2), now.AddDays(3)},
                             {late.get(), now.AddDays(2).AddSeconds(1), now.AddDays(3)},
                             {after.get(), now.AddDays(1), now.AddDays(2)}};
    auto upcoming = std::make_shared<TestManager>(scripted, "UPC");
    fx.events.collection.Register(upcoming);
    // These four are not the schedule's own definition, so each is tied to the manager by hand.
    for (auto* d :
         std::initializer_list<TestDefinition*>{edge.get(), late.get(), after.get(), noCard.get()})
        d->AttachToEventManager(upcoming.get());
    std::vector<std::string> upcomingIds;
    for (const auto& [definition, owner] : TBXSpecialGoalsTabView::GetUpcomingEventsData())
        upcomingIds.push_back(definition->eventId);
    // The daily definition's next run is upcoming too (its manager's own
    // schedule); it runs now, so it gets no upcoming card.
    EXPECT_EQ(upcomingIds, (std::vector<std::string>{"daily", "soon", "nocard", "edge"}));

    // "daily" could appear as active, finished and upcoming, and shows once as active. "nocard" is
    // gone because no template serves OtherCard.
    EXPECT_EQ(fx.States(),
              (std::vector<std::string>{"Active:daily", "Upcoming:soon", "Upcoming:edge"}));
    // Cards are copies of the template, filled and sorted; the opponent
    // card is hidden without special opponents.
    fx.tab->Init(false, false, true);
    ASSERT_EQ(fx.tab->displayedCards.size(), 3u);
    // The list holds handles to the root card class, so the cast also shows that the copy kept the
    // template's own class. The assertion after it stops the test before a null pointer is used.
    auto* first = dynamic_cast<TestCard*>(fx.tab->displayedCards[0].Get());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, fx.cardTemplate);
    EXPECT_EQ(first->cardState(), "Active");
    EXPECT_EQ(first->populated, 1);
    // The card refers to the manager's running instance itself, not to a copy of it.
    EXPECT_EQ(first->optionalEventInstance(), daily->activeEventOfKind());
    // The template stays in the column as a source for copies, so it has to be inactive or it
    // would show as an extra card.
    EXPECT_FALSE(fx.cardTemplate->GetObject().IsActiveSelf());
    EXPECT_FALSE(fx.opponent->GetObject().IsActiveSelf());
    // A manager that hides its events gets no card, at the next refresh.
    daily->SetEventsViewable(false);
    EXPECT_EQ(fx.States().size(), 3u) << "cached until refreshed";
    fx.tab->Init(true, true, true);
    // Hiding daily removes the definition altogether. The finished instance in the second manager
    // does not take its place, since the shared definition is attached to daily.
    EXPECT_EQ(fx.States(), (std::vector<std::string>{"Upcoming:soon", "Upcoming:edge"}));
    // Three again, but made up differently: the opponent and two upcoming cards, with none left
    // over from the first Init.
    ASSERT_EQ(fx.tab->displayedCards.size(), 3u);
    EXPECT_EQ(fx.tab->displayedCards[0].Get(), fx.opponent) << "300 before the upcoming 100";
    // Init has run twice and Populate once, so the pass that hid the opponent did not fill it.
    EXPECT_EQ(fx.opponent->populated, 1);
}

// A template serves the class its event names and every class derived from
// it, never a base of it; the first template in the list that serves wins.
TEST(SpecialGoalsTab, AnEventsCardIsTheFirstTemplateOfItsClassOrADerivedOne) {
    using Type = TBXSpecialGoalsEventCardType;
    struct Case {
        const char* name;
        Type named;
        std::vector<const char*> templates;  // "test", "derived" or "other", in list order
        int expected;                        // index into templates, -1 for none
    };
    // In the first case "other" at index 0 is unrelated to TestCard and is passed over, and
    // "derived" at index 1 serves, so 1 is expected. In the fourth a DerivedTestCard is wanted and
    // "test" is only its base, so nothing serves.
    const Case cases[] = {
        {"a derived template serves its base", Type::Of<TestCard>(), {"other", "derived"}, 1},
        {"the first that serves wins", Type::Of<TestCard>(), {"test", "derived"}, 0},
        {"the first that serves wins, derived first", Type::Of<TestCard>(), {"derived", "test"}, 0},
        {"a base template does not serve", Type::Of<DerivedTestCard>(), {"test", "other"}, -1},
        {"the exact class", Type::Of<DerivedTestCard>(), {"test", "derived"}, 1},
        {"no class named", Type(), {"test", "derived"}, -1},
    };
    for (const auto& c : cases) {
        // A new world for each case keeps templates from one case out of the next. No card class
        // is registered because the lookup makes no copies.
        Engine::World world;
        Engine::Object& root = world.CreateObject("Tab");
        auto& tab = root.Add<TBXSpecialGoalsTabView>();
        std::vector<TBXSpecialGoalsEventUICard*> made;
        // Each name becomes a std::string so that the comparisons below compare text and not the
        // addresses of literals.
        for (const std::string kind : c.templates) {
            Engine::Object& o = world.CreateObject(kind, root);
            TBXSpecialGoalsEventUICard* card = nullptr;
            if (kind == "test") card = &o.Add<TestCard>();
            if (kind == "derived") card = &o.Add<DerivedTestCard>();
            if (kind == "other") card = &o.Add<OtherCard>();
            // made and availableEventCardObjects grow together, so the expected index means the
            // same template in both.
            made.push_back(card);
            tab.availableEventCardObjects.emplace_back(card);
        }
        TestDefinition definition;
        definition.supportedCardType = c.named;
        // Pointers are compared, so the lookup must return the listed template itself and not a
        // copy of it.
        EXPECT_EQ(tab.GetSupportingCard(definition),
                  c.expected < 0 ? nullptr : made[static_cast<std::size_t>(c.expected)])
            << c.name;
    }
}

// The tab builds the card of an event whose class only a derived template serves.
TEST(SpecialGoalsTab, AnEventIsShownWithACopyOfADerivedTemplate) {
    TabFixture fx;
    fx.world.Registry().Register<DerivedTestCard>("DerivedTestCard");
    Engine::Object& derivedObject =
        fx.world.CreateObject("DerivedCardTemplate", *fx.cardTemplate->GetObject().Parent());
    auto* derived = &derivedObject.Add<DerivedTestCard>();
    // The assignment replaces the fixture's list, so the plain TestCard template can no longer
    // serve and a derived match is the only way to a card.
    fx.tab->availableEventCardObjects = {Engine::Handle<TBXSpecialGoalsEventUICard>(derived)};
    auto manager = std::make_shared<TestManager>();
    fx.events.collection.Register(manager);
    manager->AttemptToActivateNewEvent(fx.events.serverTime.now, false);
    manager->schedule().eventDefinition->AttachToEventManager(manager.get());
    // static_cast makes no check at run time, so this relies on the manager's schedule holding a
    // TestDefinition. The class has to be set before Init, which picks the template by it.
    static_cast<TestDefinition&>(*manager->schedule().eventDefinition).supportedCardType =
        TBXSpecialGoalsEventCardType::Of<TestCard>();
    fx.tab->Init(true, false, true);
    ASSERT_EQ(fx.tab->displayedCards.size(), 1u);
    // The event names TestCard, yet the copy must be a DerivedTestCard: its class comes from the
    // template that was chosen, not from the class that was named.
    auto* shown = dynamic_cast<DerivedTestCard*>(fx.tab->displayedCards[0].Get());
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown, derived);
    EXPECT_EQ(shown->cardState(), "Active");
    EXPECT_EQ(shown->populated, 1);
}

}  // namespace
}  // namespace TBX::DynamicEvent::Testing
