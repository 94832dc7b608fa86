// The list-view screen on its template: rows in model order, ID lookups,
// toggles and choices reporting through their models, links, statistics,
// badges, and collapsible sections.
#include <gtest/gtest.h>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "services/ads/KVTBannerAd.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/menus/listview/KVTListViewCollabsibleContainer.h"
#include "ui/menus/listview/KVTListViewScreens.h"
#include "ui/menus/tests/MenusTestSupport.h"

namespace MenusTest {
namespace {

// The model callbacks read and write the fields of this fixture. A test either changes a field and
// refreshes the list, or works a control and reads what was reported. The callbacks capture this,
// so the fixture has to outlive the list and must not be copied or moved after Build.
struct ListFixture : MenusFixture {
    using MenusFixture::MenusFixture;
    bool sound = true;
    int choice = 1;
    int statValue = 3;
    int selected = 0;
    // Whole histories are kept instead of the last value, so that a report made twice is noticed
    // as well.
    std::vector<bool> reportedToggle, reportedFold;
    std::vector<int> reportedChoice;
    KVTListViewEntryModelList models;

    // The order of the models defines the sections: a header owns the rows up to the next header.
    // "Preferences" therefore holds the toggle, the choice and the statistic, and "Information"
    // the two links. Adding or moving a row changes the child count that the folding test expects.
    KVTListViewEntryModelList Build() {
        auto header = Make<KVTListViewEntryModelHeader>("Preferences");
        header->header = "Preferences";
        header->collapsibleStatusChanged = [this](bool c) { reportedFold.push_back(c); };
        auto toggle = Make<KVTListViewEntryModelToggle>("Sounds");
        toggle->name = "Sounds";
        toggle->getCheckBoxValue = [this] { return sound; };
        toggle->setCheckBoxValue = [this](bool v) {
            // The value is stored before it is recorded, so a later refresh reads the new state
            // from the getter and does not flip the row back.
            sound = v;
            reportedToggle.push_back(v);
        };
        auto group = Make<KVTListViewEntryModelToggleGroup>("NumberOfPlayers");
        group->name = "Players";
        group->multiSelectionOptions = {"2", "3", "4"};
        group->getSelection = [this] { return choice; };
        group->setSelection = [this](int i) {
            choice = i;
            reportedChoice.push_back(i);
        };
        auto unknown = std::make_shared<KVTListViewEntryModelLink>();
        auto stat = Make<KVTListViewEntryModelStat>("GAMES_WON");
        stat->name = "Games won";
        stat->stat = [this] { return std::to_string(statValue); };
        auto second = Make<KVTListViewEntryModelHeader>("Information");
        second->header = "Information";
        auto link = Make<KVTListViewEntryModelLink>("Support");
        link->name = "Support";
        link->onSelected = [this] { ++selected; };
        // This link gets no onSelected, which is the case where a row shows no arrow and its
        // button is disabled.
        auto inert = Make<KVTListViewEntryModelLink>("Legal");
        inert->name = "Legal";
        models = {header, toggle, group, stat, second, link, inert};
        return models;
    }
};

// Finds the single row for an ID as the wanted type. It returns null when there is no row, when
// there are several, or when the row is of another type, so a test that asserts the result checks
// all three at once.
template <typename T>
T* Only(KVTListViewController& list, std::string_view id) {
    auto views = list.GetAllListViewEntriesForID(id);
    return views.size() == 1 ? dynamic_cast<T*>(views.front()) : nullptr;
}

TEST(ListView, RowsFollowTheModelsAndAMissingTemplateLeavesAnEmptyPlace) {
    ListFixture fx;
    auto models = fx.Build();
    // A model whose view type matches no template; everything else about it is valid.
    struct Orphan : KVTListViewEntryModelBase {
        std::string_view viewType() const override { return "NoSuchView"; }
    };
    auto orphan = std::make_shared<Orphan>();
    orphan->ID = "Orphan";
    // Index 2 lies between the toggle and the choice row, so the rows after it would show a shift
    // if the list dropped the place.
    models.insert(models.begin() + 2, orphan);
    // The capture has to exist before the list is made, because the message is logged while the
    // rows are being built.
    KVT::Testing::LogCapture log;
    KVTListViewController* list = fx.MakeList(models);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(log.Contains("NoSuchView has no matching template"));
    auto& views = list->currentlyDisplayedElement->entryViews();
    ASSERT_EQ(views.size(), models.size());
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (i == 2) {
            // The place is kept with a dead handle, so row i still belongs to model i. Code that
            // walks entryViews must check IsAlive before using a row.
            EXPECT_FALSE(views[i].IsAlive());
            continue;
        }
        ASSERT_TRUE(views[i].IsAlive()) << i;
        // The pointers are compared, so each row must hold the very model it was given and not an
        // equal copy.
        EXPECT_EQ(views[i]->dataModel(), models[i]) << i;
    }
    EXPECT_TRUE(list->GetAllListViewEntriesForID("Orphan").empty());
    EXPECT_EQ(list->GetAllListViewEntriesForID("Sounds").size(), 1u) << "one layout on a phone";
}

TEST(ListView, ToggleRowsReportOnceWithTheSoundAndRefreshReadsTheModel) {
    ListFixture fx;
    KVTListViewController* list = fx.MakeList(fx.Build());
    fx.ui->ShowView(list);
    fx.Steps(6);
    auto* toggle = Only<KVTListViewEntryViewToggle>(*list, "Sounds");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->checkBox->IsOn());
    EXPECT_FALSE(toggle->radioCheckBox->GetObject().IsActiveSelf());
    // The switch's knob stands at the right of its track while on, at the
    // left while off.
    auto* knob = toggle->checkKnob.Get();
    ASSERT_NE(knob, nullptr) << "the switch draws a knob";
    EXPECT_GT(knob->AnchorMin().x, 0.5f);
    // The press goes through the row's button, which switches the check box, moves the knob and
    // writes false to the model within the same call.
    toggle->button->onClick.Invoke();
    EXPECT_LT(knob->AnchorMin().x, 0.5f);
    // Full comparison of both lists means exactly one report and one sound per press; a callback
    // attached twice would add a second element.
    EXPECT_EQ(fx.reportedToggle, std::vector<bool>{false});
    EXPECT_EQ(fx.sounds, std::vector<std::string>{"defaultSettingChangedSound"});
    list->Refresh();
    list->Refresh();
    EXPECT_EQ(fx.reportedToggle.size(), 1u) << "refreshing reports nothing";
    // The field changes without the row knowing, so the row can only show it by asking the model
    // during Refresh.
    fx.sound = true;
    list->Refresh();
    EXPECT_TRUE(toggle->checkBox->IsOn()) << "the row shows the model's value";
    EXPECT_GT(knob->AnchorMin().x, 0.5f);
}

TEST(ListView, ChoiceRowsReportNewIndicesAndKeepOneCallbackAfterRelabelling) {
    ListFixture fx;
    KVTListViewController* list = fx.MakeList(fx.Build());
    fx.ui->ShowView(list);
    fx.Steps(6);
    auto* group = Only<KVTListViewEntryViewToggleGroup>(*list, "NumberOfPlayers");
    ASSERT_NE(group, nullptr);
    KVTToggleGroup& toggles = *group->toggleGroup;
    ASSERT_EQ(toggles.GetActiveToggleSize(), 3);
    // The choice starts at 1, so index 2 is a real change. The toggle at 1 goes off as a
    // consequence, and that must not be reported as a choice.
    toggles.GetToggleAtIndex(2)->SetIsOn(true);
    EXPECT_EQ(fx.reportedChoice, std::vector<int>{2});
    // Two labels in place of three leave two active toggles. The stored choice is still 2 and no
    // longer fits, which is why it is set to 0 before the refresh.
    list->UpdateEntryToggleLabels("NumberOfPlayers", {"100", "200"});
    EXPECT_EQ(toggles.GetActiveToggleSize(), 2);
    fx.choice = 0;
    list->Refresh();
    toggles.GetToggleAtIndex(1)->SetIsOn(true);
    // The refresh to index 0 adds no report, and the press on index 1 adds one. If relabelling
    // attached a second callback, the list would end as 2, 1, 1.
    EXPECT_EQ(fx.reportedChoice, (std::vector<int>{2, 1}));
}

TEST(ListView, LinksStatisticsNamesAndBadges) {
    ListFixture fx;
    KVTListViewController* list = fx.MakeList(fx.Build());
    auto* support = Only<KVTListViewEntryViewLink>(*list, "Support");
    auto* legal = Only<KVTListViewEntryViewLink>(*list, "Legal");
    ASSERT_TRUE(support && legal);
    EXPECT_TRUE(support->arrow->IsActiveSelf());
    EXPECT_FALSE(legal->arrow->IsActiveSelf()) << "a link without an action shows no arrow";
    EXPECT_FALSE(legal->button->IsEnabled());
    EXPECT_FALSE(support->icon->GetObject().Parent()->IsActiveSelf()) << "icon -1 hides the frame";
    // Another index shows the frame with that picture of the icon's bank.
    auto* supportModel = support->model();
    // Changing the model alone does not touch the row; the picture and its frame follow at the
    // next Refresh.
    supportModel->iconImageIndex = 2;
    list->Refresh();
    EXPECT_TRUE(support->icon->GetObject().Parent()->IsActiveSelf());
    EXPECT_EQ(support->icon->GetCurrentHotSwapImageIndex(), 2);
    ASSERT_TRUE(support->icon->bank() && support->icon->targetImage());
    const auto& shown = support->icon->targetImage()->GetSprite();
    ASSERT_TRUE(shown && support->icon->bank()->Item(2));
    // Textures are compared instead of sprite objects, so the check also holds if the image shows
    // a separate sprite made from the same picture.
    EXPECT_EQ(shown->GetTexture(), support->icon->bank()->Item(2)->GetTexture());
    supportModel->iconImageIndex = -1;
    support->button->onClick.Invoke();
    EXPECT_EQ(fx.selected, 1);

    auto* stat = Only<KVTListViewEntryViewStat>(*list, "GAMES_WON");
    EXPECT_EQ(stat->statLabel->GetText(), "3");
    // The statistic's function runs when the row is filled, not whenever the label is read. The
    // text therefore stays at 3 until Refresh calls the function again.
    fx.statValue = 12;
    EXPECT_EQ(stat->statLabel->GetText(), "3") << "computed at population";
    list->Refresh();
    EXPECT_EQ(stat->statLabel->GetText(), "12");

    list->UpdateEntrySettingName("Support", "Help");
    EXPECT_EQ(support->nameLabel->GetText(), "Help");
    // The ID is found, but a header's text is not a setting name, so the call leaves it as it was.
    list->UpdateEntrySettingName("Preferences", "Changed");
    auto* header = Only<KVTListViewEntryViewHeader>(*list, "Preferences");
    EXPECT_EQ(header->headerLabel->GetText(), "Preferences") << "headers have no setting name";

    // A count of 0 still adds a badge, with a fixed sign in place of a number; a count of 12 is
    // written out as "12".
    support->AddBadgeToButton(0);
    auto* badge = support->button->GetObject().FindInChildren<KVTBadge>(true);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->textComponent->GetText(), "\xE2\x80\xA2");
    support->AddBadgeToButton(12);
    // The badge is looked up again because the second call may have put a new object in place of
    // the first.
    badge = support->button->GetObject().FindInChildren<KVTBadge>(true);
    EXPECT_EQ(badge->textComponent->GetText(), "12");
    support->RemoveBadgeFromButton();
    // The second removal finds no badge and has to pass without effect.
    support->RemoveBadgeFromButton();
}

TEST(ListView, SectionsFoldWithTheirHeaderAndIgnoreASecondPressWithinTheAnimation) {
    ListFixture fx;
    KVTListViewController* list = fx.MakeList(fx.Build());
    fx.ui->ShowView(list);
    fx.Steps(6);
    auto* header = Only<KVTListViewEntryViewHeader>(*list, "Preferences");
    ASSERT_NE(header, nullptr);
    KVTListViewCollabsibleContainer* section = header->container();
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetObject().ChildCount(), 3u) << "toggle, choice and statistic";
    const auto* column = section->GetObject().Find<Engine::UI::VerticalLayoutGroup>();
    ASSERT_NE(column, nullptr);
    // The expected value comes from a freshly made group instead of a literal, so the check
    // follows the engine's default.
    const Engine::UI::VerticalLayoutGroup defaults;
    EXPECT_EQ(column->ChildForceExpandHeight(), defaults.ChildForceExpandHeight())
        << "the section's column keeps a new group's settings";
    // Measured before the first press, this is the height that unfolding has to restore.
    const float open = section->GetContainerHeight();
    EXPECT_GT(open, 0);
    header->button->onClick.Invoke();
    header->button->onClick.Invoke();  // within 0.3 s: ignored
    // The report arrives with the press, before the animation has run. True means folded, and the
    // ignored second press leaves no trace in the list.
    EXPECT_EQ(fx.reportedFold, std::vector<bool>{true});
    fx.Steps(10);
    EXPECT_FALSE(section->isTweenInProgress);
    // Folding works through the minimum height of the layout element, which goes down to 0, and
    // the arrow is turned by half a circle.
    EXPECT_FLOAT_EQ(section->layoutElement->MinHeight(), 0);
    EXPECT_NEAR(section->arrow->GetObject().GetTransform().LocalEulerAngles().z, 180, 0.5f);

    header->button->onClick.Invoke();
    fx.Steps(10);
    EXPECT_EQ(fx.reportedFold, (std::vector<bool>{true, false}));
    EXPECT_FLOAT_EQ(section->layoutElement->MinHeight(), open);
    // Hiding the statistic lowers the height of the open section at once, without a step in
    // between. From here on the section is shorter than the value in open.
    list->ToggleEntrySetting("GAMES_WON", false);
    EXPECT_LT(section->layoutElement->MinHeight(), open) << "hiding a row shrinks the section";

    // "Preferences" is open at this point and so adds a third report. "Information" has no fold
    // callback, so its state is read from the model and from the height of its container.
    list->CollapseAllHeaders();
    fx.Steps(10);
    EXPECT_EQ(fx.reportedFold, (std::vector<bool>{true, false, true}));
    auto* info = Only<KVTListViewEntryViewHeader>(*list, "Information");
    EXPECT_TRUE(info->model()->isCollapsed);
    EXPECT_FLOAT_EQ(info->container()->layoutElement->MinHeight(), 0);
}

TEST(ListView, AMovingListKeepsTheFullFrameRateForATenthOfASecond) {
    ListFixture fx;
    std::vector<std::function<bool()>> blockers;
    // The hook must be set before MakeList, since the layout element registers its blocker while
    // the list is being created.
    fx.host.addFrameRateBlocker = [&](std::function<bool()> b) {
        blockers.push_back(std::move(b));
        return static_cast<int>(blockers.size());
    };
    KVTListViewController* list = fx.MakeList(fx.Build());
    ASSERT_EQ(blockers.size(), 1u) << "one per layout element";
    fx.ui->ShowView(list);
    fx.Steps(20);
    EXPECT_FALSE(blockers[0]()) << "a list at rest";
    // The blocker reacts to this event, so raising it is enough to count as movement. Without
    // another event it lets go again after the three steps below.
    list->currentlyDisplayedElement->scrollRect()->onValueChanged.Invoke({0, 0.5f});
    EXPECT_TRUE(blockers[0]());
    fx.Steps(3);
    EXPECT_FALSE(blockers[0]());
}

TEST(ListView, AScreenBuiltToBeDestroyedIsGoneAfterItsDismissal) {
    ListFixture fx;
    int closed = 0;
    // The final true asks for a screen that is destroyed after its dismissal, instead of one that
    // is kept for another showing.
    KVTListViewController* legal = CreateSettingsMenu(
        *fx.ui, fx.world, "Legal", fx.Build(), [&] { ++closed; }, {}, true);
    ASSERT_NE(legal, nullptr);
    EXPECT_EQ(legal->currentlyDisplayedElement->doneButtonLabel->GetText(), "All Done")
        << "the framework's DONE";
    // The handle watches the object without keeping it alive. After the dismissal the raw pointer
    // legal must no longer be used, and only the handle can tell that the object is gone.
    Engine::Handle<Engine::Object> object(&legal->GetObject());
    fx.ui->ShowView(legal);
    fx.Steps(6);
    // The button only runs the callback; it does not close the screen. That is why DismissView is
    // called separately.
    legal->currentlyDisplayedElement->doneButton->onClick.Invoke();
    EXPECT_EQ(closed, 1);
    fx.ui->DismissView(legal);
    fx.Steps(8);
    EXPECT_FALSE(object.IsAlive());
}

TEST(ListView, DoneBackKeyAndDimmerAndTheFirstScroll) {
    ListFixture fx;
    KVTListViewController* list = fx.MakeList(fx.Build());
    int done = 0, scrolled = 0;
    list->delOnDoneButtonPressed = [&] { ++done; };
    list->delOnFirstScrolled = [&] { ++scrolled; };
    EXPECT_FALSE(list->clickingDimmerDismissesView()) << "phones";
    EXPECT_TRUE(list->HandleBackButtonPressed());
    // The back key and the button share one callback, so the two presses add up to 2.
    list->currentlyDisplayedElement->doneButton->onClick.Invoke();
    EXPECT_EQ(done, 2);
    list->OnScrollRectValueChanged({0, 0.5f});
    EXPECT_EQ(scrolled, 0) << "never before the first show";
    list->ViewWasShown();
    // A vertical position of 1 is the top of the list, so this event does not count as scrolling
    // and does not use up the one report. The move to 0.5 does, and the one to 0.4 then stays
    // silent.
    list->OnScrollRectValueChanged({0, 1});
    EXPECT_EQ(scrolled, 0) << "at the top";
    list->OnScrollRectValueChanged({0, 0.5f});
    list->OnScrollRectValueChanged({0, 0.4f});
    EXPECT_EQ(scrolled, 1);
    list->ViewWasDismissed();
    // Dismissal makes the report available again, so the next scroll counts although ViewWasShown
    // has not been called a second time.
    list->OnScrollRectValueChanged({0, 0.5f});
    EXPECT_EQ(scrolled, 2) << "once per showing";
}

// A tablet with the fades switched on: the whole screen fades in over a
// quarter second as it opens (evenly) and out as it closes (fast first);
// without the switch, or on a phone, it stays opaque. Each opening starts at
// the top of the list.
TEST(ListView, TabletFadesFollowTheSwitchAndEveryOpeningStartsAtTheTop) {
    struct Case {
        bool tablet, fades, fadeSeen;
    };
    // The fade needs both the tablet and the switch, so only the first of the three cases sees it.
    // The other two must stay at full alpha through the same steps.
    for (const Case c :
         {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "tablet " << c.tablet << " fades " << c.fades);
        ListFixture fx(c.tablet ? 768 : 1080, c.tablet ? 1024 : 1920);
        if (c.tablet) fx.SetDevice(132, {0, 0, 768, 1024});
        ASSERT_EQ(fx.ui->isTablet(), c.tablet);
        KVTListViewEntryModelList models = fx.Build();
        // Forty more rows make the list far longer than the screen. Without them there would be
        // nothing to scroll, and the check for the top would prove nothing.
        for (int i = 0; i < 40; ++i) {
            auto link = Make<KVTListViewEntryModelLink>("Row" + std::to_string(i));
            link->name = "Row";
            models.push_back(link);
        }
        KVTListViewController* list = fx.MakeList(models);
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->rootGroup.Get(), nullptr);
        list->SetEnabledTabletAlphaTweens(c.fades);
        auto& group = *list->rootGroup;
        fx.ui->ShowView(list);
        // A step of zero length runs one frame without letting time pass, which shows the alpha at
        // the very start of the fade.
        fx.Step(0.0f);
        EXPECT_NEAR(group.Alpha(), c.fadeSeen ? 0.0f : 1.0f, 0.02f) << "as it opens";
        // 0.125 s is half of the quarter second, so an even fade stands at 0.5. The four steps
        // after it bring the total to 0.525 s, well past the end.
        fx.Step(0.125f);
        EXPECT_NEAR(group.Alpha(), c.fadeSeen ? 0.5f : 1.0f, 0.05f) << "half way, linear";
        fx.Steps(4, 0.1f);
        EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);

        Engine::UI::ScrollRect& scroll = *list->currentlyDisplayedElement->scrollRect();
        // The list is left away from the top before it closes, so that the final check can tell a
        // reset from a position that never changed.
        scroll.SetNormalizedPosition({0.0f, 0.3f});
        fx.ui->DismissView(list);
        fx.Step(0.0f);
        // QuadOut covers 1 - (1 - 0.5)^2 = 0.75 of the way at half time, so the alpha has fallen
        // from 1 to 0.25.
        fx.Step(0.125f);
        // QuadOut has gone three quarters of the way at half time.
        EXPECT_NEAR(group.Alpha(), c.fadeSeen ? 0.25f : 1.0f, 0.06f) << "half way out";
        fx.Steps(6, 0.1f);
        // The end value is only checked where a fade runs; the other cases have no fade to bring
        // the alpha down.
        if (c.fadeSeen) {
            EXPECT_NEAR(group.Alpha(), 0.0f, 0.01f);
        }

        fx.ui->ShowView(list);
        fx.Steps(6, 0.1f);
        EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f, 1e-3f) << "opened again at the top";
    }
}

// The banner slot shows the banner a request through the displayer carries
// and collapses when hidden; the title background
// keeps to its anchors when its height is set.
TEST(ListView, TheBannerSlotShowsAndCollapsesAndTheHeaderBackgroundKeepsItsAnchors) {
    ListFixture fx;
    KVTListViewController* list = fx.MakeList(fx.Build());
    ASSERT_NE(list, nullptr);
    KVTListViewElements& e = *list->currentlyDisplayedElement;
    // The slot is built by hand and hooked into the layout element. The banner starts hidden, so
    // that its appearance can only come from the request.
    Engine::Object& slot = fx.world.CreateObject("Banner", e.GetObject());
    slot.Add<Engine::UI::RectTransform>();
    auto& banner = slot.Add<KVT::Common::KVTBannerAd>();
    banner.Hide();
    e._bannerAd = &slot;
    e._areBannerAdsSupported = true;
    // Calling through the interface follows the route of code that knows the list only as a banner
    // displayer.
    KVTIBannerAdDisplayer& displayer = *list;
    auto house = std::make_shared<KVT::Common::KVTInternalBannerAdDefinition>();
    displayer.ShowBannerAd(house);
    EXPECT_EQ(slot.GetTransform().LocalScale().y, 1.0f) << "the room is shown";
    EXPECT_EQ(banner.internalAdDefinition, house);
    list->HideBannerAd();
    // Collapsing sets the vertical scale to 0 and also switches the slot's object off; showing the
    // banner brings the scale back to 1.
    EXPECT_EQ(slot.GetTransform().LocalScale().y, 0.0f);
    EXPECT_FALSE(slot.IsActiveSelf());

    // A background stretched over a 300-high parent becomes 40 + 100 high.
    Engine::Object& parent = fx.world.CreateObject("Header", e.GetObject());
    parent.Add<Engine::UI::RectTransform>().SetSizeDelta({200, 300});
    Engine::Object& back = fx.world.CreateObject("Background", parent);
    auto& rect = back.Add<Engine::UI::RectTransform>();
    // With anchors from 0 to 1 the parent's 300 counts into the height, so reaching 140 takes a
    // size difference of 140 - 300 = -160. Setting 140 directly would give 440.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    e.headerBackground = &rect;
    // The offset is static and shared by every screen. It must be set before the call that reads
    // it, and it goes back to 0 right afterwards so that later tests do not inherit the 40.
    KVTUIManagerBaseCore::safeAreaTopOffset = 40;
    e.SetHeaderBackgroundHeight(100);
    KVTUIManagerBaseCore::safeAreaTopOffset = 0;
    EXPECT_FLOAT_EQ(rect.GetRect().height, 140);
}

}  // namespace
}  // namespace MenusTest
