// The titles list over a title table in memory: the rows up to the first
// locked title, masking, the list's height, picking a title, switching the
// gender, and the scroll fraction.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "meta/progression/bar/KVTProgressionBarTypes.h"
#include "meta/progression/bar/KVTTitleScrollList.h"
#include "meta/progression/bar/tests/FakeTitlesSource.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace {

using KVT::Progression::KVTTitleScrollList;
using KVT::Progression::KVTTitleScrollListCell;
using KVT::Progression::Testing::FakeTitlesSource;
using KVT::UI::KVTGender;
using State = KVTTitleScrollListCell::TitleState;

// Builds a small object tree by hand: a 600 by 300 root, a recycling scroll view inside it, a
// content strip, and one row that serves as the cell prefab. A test sets up source first and calls
// Open afterwards, because the rows are made from the level, the selection and the new ids that
// source holds at that moment.
struct ListFixture : ControlsTest::ControlsFixture {
    FakeTitlesSource source;
    KVTTitleScrollList* list = nullptr;
    Engine::UI::RectTransform* listRect = nullptr;

    ListFixture() : ControlsFixture(1280, 720) {
        KVT::Progression::RegisterProgressionBarTypes(world);
        Engine::Object& root = world.CreateObject("TitleList", *canvasObject);
        listRect = &root.Add<Engine::UI::RectTransform>();
        listRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        listRect->SetSizeDelta({600, 300});
        Engine::Object& scroll = world.CreateObject("Scroll", root);
        auto& scrollRect = scroll.Add<Engine::UI::RectTransform>();
        scrollRect.SetAnchors({0, 0}, {1, 1});
        // With stretched anchors the size delta is relative to the parent, so the scroll view is
        // 40 shorter than the list. A list height of 200 thus leaves 160, exactly two rows of 80.
        scrollRect.SetSizeDelta({0, -40});
        auto& recycling = scroll.Add<KVT::UI::KVTRecyclingScrollList>();
        Engine::Object& content = world.CreateObject("Content", scroll);
        auto& contentRect = content.Add<Engine::UI::RectTransform>();
        contentRect.SetAnchors({0, 1}, {1, 1});
        // The content hangs from the top edge with its pivot on that edge, so a change of height
        // extends it downwards and the first row stays in place.
        contentRect.SetPivot({0.5f, 1});
        recycling.content = &contentRect;
        Engine::Object& row = world.CreateObject("Row", scroll);
        row.Add<Engine::UI::RectTransform>().SetSizeDelta({560, 80});
        auto& cell = row.Add<KVTTitleScrollListCell>();
        // Has to agree with the row height set above: the heights and scroll positions the tests
        // expect count on 80 per row.
        cell.cellSize = 80;
        cell.buttonCell = &row.Add<KVT::UI::KVTButton>();
        Engine::Object& name = world.CreateObject("Name", row);
        name.Add<Engine::UI::RectTransform>();
        cell.titleName = &name.Add<Engine::UI::Label>();
        list = &root.Add<KVTTitleScrollList>();
        list->enhancedScrollView = &recycling;
        list->cellPrefab = &cell;
        list->resizeTransform = listRect;
        list->minimumHeight = 40;
        // At this many rows the list stops growing and shows half a row more as a hint that it
        // scrolls: 80 * 3.5 = 280, plus 40 makes 320, for three rows and for four alike.
        list->maxItemsBeforeScrolling = 3;
        list->nextItemTeasePercentage = 0.5f;
        list->progressionManager = &source;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& r : list->rows()) out.push_back(r.titleName);
        return out;
    }
    std::vector<State> States() const {
        std::vector<State> out;
        for (const auto& r : list->rows()) out.push_back(r.cellStatus);
        return out;
    }
    // The rows have to be generated before the scroll view is reloaded, since the reload shows
    // what was generated. Tests read rows, cells and height after all three calls.
    void Open() {
        list->Init();
        list->GenerateListData();
        list->ReloadListData();
    }
};

TEST(TitleScrollList, RowsEndWithTheFirstLockedTitleMaskedAndTheHeightFollowsThem) {
    struct Case {
        std::uint32_t level;
        std::vector<std::string> names;
        std::vector<State> states;
        float height;
    };
    // The marks follow the hidden name word by word. After Dealer comes Card Duke, hence four and
    // four; Grand Melder gives five and six. Titles beyond the first locked one get no row.
    const std::vector<Case> cases = {
        // One title unlocked: it and one locked row (spaces kept).
        {1, {"Dealer", "???? ????"}, {State::Selected, State::Locked}, 80 * 2 + 40},
        // Two unlocked, one locked: fewer rows than the limit of 3? No: 3 rows
        // reach the limit, so the height is fixed with half a row teased.
        {5,
         {"Dealer", "Card Duke", "????? ??????"},
         {State::Selected, State::Unlocked, State::Locked},
         80 * 3.5f + 40},
        // Every title unlocked: no locked row.
        {40,
         {"Dealer", "Card Duke", "Grand Melder", "King of Melds"},
         {State::Selected, State::Unlocked, State::Unlocked, State::Unlocked},
         80 * 3.5f + 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // A new fixture for each case keeps the rows and the resized height of one level from
        // reaching the next.
        ListFixture fx;
        fx.source.level = c.level;
        fx.Open();
        EXPECT_EQ(fx.Names(), c.names);
        EXPECT_EQ(fx.States(), c.states);
        EXPECT_FLOAT_EQ(fx.listRect->SizeDelta().y, c.height);
    }
    ListFixture fx;
    fx.Open();
    // At the source's default level the last row is the locked one. Its name is masked, but it
    // still tells the level that unlocks it.
    EXPECT_EQ(fx.list->rows().back().lvlUnlock, "Lv. 10");
}

TEST(TitleScrollList, MaskingKeepsWhiteSpaceAndCountsCharactersNotBytes) {
    // The second letter takes two bytes in UTF-8, so the first word has six bytes but five
    // characters and must give five marks.
    EXPECT_EQ(KVTTitleScrollList::ObfuscateLockedTitleName("K\xC3\xB6nig der Asse", "?"),
              "????? ??? ????");
    // The mask may itself take several bytes. The bullet is three bytes long and goes in whole for
    // each character, with the space kept between.
    EXPECT_EQ(KVTTitleScrollList::ObfuscateLockedTitleName("a b", "\xE2\x80\xA2"),
              "\xE2\x80\xA2 \xE2\x80\xA2");
    EXPECT_EQ(KVTTitleScrollList::ObfuscateLockedTitleName("", "?"), "");
}

TEST(TitleScrollList, PickingATitleMovesTheSelectionAndClearsItsNewMark) {
    ListFixture fx;
    fx.source.newIDs = {1};
    fx.Open();
    std::vector<std::int32_t> picked;
    fx.list->titleSelected = [&](const KVT::Progression::KVTTitleData& t) {
        picked.push_back(t.titleID);
    };
    ASSERT_TRUE(fx.list->rows()[1].isNew);
    auto& cells = fx.list->enhancedScrollView->ActiveCellViews();
    // Three rows of 80 need 240 and the viewport is 280 high, so the three rows have live cells at
    // once and cells[i] can be taken for row i.
    ASSERT_EQ(cells.size(), 3u);
    auto* second = dynamic_cast<KVTTitleScrollListCell*>(cells[1].Get());
    auto* locked = dynamic_cast<KVTTitleScrollListCell*>(cells[2].Get());
    ASSERT_TRUE(second && locked);
    EXPECT_FALSE(locked->buttonCell->IsInteractable());
    // Clicking through the button's own event also covers the wiring from the cell to the list,
    // which a direct call of the handler would skip.
    second->buttonCell->onClick.Invoke();
    EXPECT_EQ(fx.States(), (std::vector<State>{State::Unlocked, State::Selected, State::Locked}));
    EXPECT_FALSE(fx.list->rows()[1].isNew);
    EXPECT_EQ(picked, std::vector<std::int32_t>{1});
    // A locked row does nothing.
    fx.list->HandleCellClicked(*locked);
    // The handler was called directly because the locked button cannot be clicked. The unchanged
    // list of picks shows that the handler looks at the row's state itself and does not rely on
    // the button.
    EXPECT_EQ(picked, std::vector<std::int32_t>{1});
}

TEST(TitleScrollList, AGenderChangeRenamesUnlockedRowsButNeverTheLockedOne) {
    ListFixture fx;
    fx.source.level = 10;
    // The two forms differ in their number of words, so the mask shows which one was used: the
    // female form would give one group of five marks, while the locked row has to keep the groups
    // of four, two and five.
    fx.source.titles[3] = {3, 20, "King of Melds", "Queen"};
    fx.Open();
    // No gender chosen: the fallback (male) forms.
    EXPECT_EQ(fx.list->rows()[1].titleName, "Card Duke");
    std::vector<KVTGender> told;
    // Storing the gender in the source keeps it in step with the list, so the second, equal toggle
    // meets a gender that is already chosen.
    fx.list->genderSelected = [&](KVTGender g) {
        told.push_back(g);
        fx.source.gender = g;
    };
    fx.list->HandleGenderToggleChanged(0);
    EXPECT_EQ(told, std::vector<KVTGender>{KVTGender::Female});
    EXPECT_EQ(fx.Names(), (std::vector<std::string>{"Dealer", "Card Duchess", "Grand Melder",
                                                    "???? ?? ?????"}));
    // The same gender again changes nothing.
    fx.list->HandleGenderToggleChanged(0);
    EXPECT_EQ(told.size(), 1u);
    // Index 0 is female and 1 is male. An unknown gender falls to index 0, while an index beyond
    // these, such as 3, reads as male.
    EXPECT_EQ(KVTTitleScrollList::GetToggleIndexForGender(KVTGender::Male), 1);
    EXPECT_EQ(KVTTitleScrollList::GetToggleIndexForGender(KVTGender::Unknown), 0);
    EXPECT_EQ(KVTTitleScrollList::GetGenderForToggleIndex(3), KVTGender::Male);
}

TEST(TitleScrollList, ScrollsToTheSelectedRowAndReportsItsFraction) {
    ListFixture fx;
    fx.source.level = 40;
    fx.source.selected = 3;
    fx.Open();
    std::vector<float> reported;
    // Attached after Open, so that nothing reported while the list was built is counted below.
    fx.list->scrollPercentChanged = [&](float p) { reported.push_back(p); };
    fx.list->ScrollToSelectedItem();
    // Row 3 less half the visible rows (3 / 2 = 1): row 2 at the top, as far
    // as the list can scroll.
    const float position = fx.list->enhancedScrollView->ScrollPosition();
    // The test gives bounds and no exact position. Four rows need 320 and the viewport shows 280,
    // which leaves about 40 to scroll, well short of the 160 at which row 2 begins.
    EXPECT_GT(position, 0.0f);
    EXPECT_LE(position, 160.0f);
    fx.Step();
    ASSERT_EQ(reported.size(), 1u);
    // The fraction is taken over the full height of the four rows, not over the part that can
    // scroll: a position of 40 reports 40 / 320 = 0.125, so the end of the list does not report 1.
    EXPECT_FLOAT_EQ(reported[0], position / (80.0f * 4));
    fx.list->ScrollToPercent(0.0f);
    EXPECT_FLOAT_EQ(fx.list->enhancedScrollView->ScrollPosition(), 0.0f);
}

}  // namespace
