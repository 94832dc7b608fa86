/*
 * Applies results-screen settings to the widgets of one layout, going through handles that may be
 * empty, so a layout lacking an optional widget skips that step. Init hides the optional parts and
 * wires the two main buttons; later setters reveal what a given result needs. InsertTableEntries
 * keeps a copy of the table, which StartRecordStars later reads to pick the rows that get a star.
 * SetupForBrainTraining and ConfigureJigsawEventResults rearrange the default content for their
 * modes, and InsertContent places a feature's object among the children of a section.
 */
#include "game/results/KVTResultsElements.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/badges/KVTBadge.h"

namespace KVT::UI {

using Common::KVTLogger;

namespace {
// With show false the text is still stored on the hidden label, so empty text clears what was
// there before.
void SetLabel(const Engine::Handle<Engine::UI::Label>& handle, const std::string& text,
              bool show = true) {
    if (auto* label = handle.Get()) {
        label->GetObject().SetActive(show);
        label->SetText(text);
    }
}
void SetActive(const Engine::Handle<Engine::Object>& handle, bool active) {
    if (auto* o = handle.Get()) o->SetActive(active);
}
}  // namespace

void KVTResultsElements::DescribeFields(Engine::FieldTable<KVTResultsElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTResultsElements;
    t.Field("headerLabel", &E::headerLabel)
        .Field("allSubheadersContainer", &E::allSubheadersContainer)
        .Field("subHeaderLabel", &E::subHeaderLabel)
        .Field("subHeaderDescriptionLabel", &E::subHeaderDescriptionLabel)
        .Field("subHeaderParentObject", &E::subHeaderParentObject)
        .Field("subHeaderLabelsBlue", &E::subHeaderLabelsBlue)
        .Field("leaderboardSubheaderLabel", &E::leaderboardSubheaderLabel)
        .Field("leftColumnTitle", &E::leftColumnTitle)
        .Field("rightColumnTitle", &E::rightColumnTitle)
        .Field("resultRows", &E::resultRows)
        .Field("buttonOne", &E::buttonOne)
        .Field("buttonTwo", &E::buttonTwo)
        .Field("resultIcons", &E::resultIcons)
        .Field("crownView", &E::crownView)
        .Field("leaderboardContainer", &E::leaderboardContainer)
        .Field("leaderboardButton", &E::leaderboardButton)
        .Field("puzzlePieceButton", &E::puzzlePieceButton)
        .Field("puzzlePieceTimerContainer", &E::puzzlePieceTimerContainer)
        .Field("brainTrainingButton", &E::brainTrainingButton)
        .Field("leaderboardButtonView", &E::leaderboardButtonView)
        .Field("newDealButtonSwapImage", &E::newDealButtonSwapImage)
        .Field("nextDealFlasher", &E::nextDealFlasher)
        .Field("textCountdownTimer", &E::textCountdownTimer)
        .Field("contentsContainer", &E::contentsContainer)
        .Field("crossPromoButtonContainer", &E::crossPromoButtonContainer)
        .Field("crossPromoButton", &E::crossPromoButton)
        .Field("headerGraphicContainer", &E::headerGraphicContainer)
        .Field("headerGraphicContainerLayoutElement", &E::headerGraphicContainerLayoutElement)
        .Field("defaultResultsContainer", &E::defaultResultsContainer)
        .Field("defaultStatsContainer", &E::defaultStatsContainer)
        .Field("brainTrainingShouldRecenterHeaderGraphicContainer",
               &E::brainTrainingShouldRecenterHeaderGraphicContainer)
        .Field("brainTrainingShouldSetHeightOfHeaderGraphicContainer",
               &E::brainTrainingShouldSetHeightOfHeaderGraphicContainer)
        .Field("brainTrainingHeaderGraphicContainerHeight",
               &E::brainTrainingHeaderGraphicContainerHeight)
        .Field("jigsawBuildPuzzleDisplay", &E::jigsawBuildPuzzleDisplay)
        .Field("dailyStreakNoAds", &E::dailyStreakNoAds)
        .Field("noAdsTimer", &E::noAdsTimer)
        .Field("dailyStreakContainer", &E::dailyStreakContainer)
        .Field("contentTopContainer", &E::contentTopContainer)
        .Field("contentHeadersContainer", &E::contentHeadersContainer)
        .Field("contentStatsContainer", &E::contentStatsContainer)
        .Field("contentBottomContainer", &E::contentBottomContainer)
        .Field("embeddedContentHeaders", &E::embeddedContentHeaders)
        .Field("embeddedContentStats", &E::embeddedContentStats)
        .Field("objectRotationDuration", &E::objectRotationDuration);
}

// Nothing here clears earlier listeners, so a second call for the same button adds to the first
// action instead of replacing it.
void KVTResultsElements::AddAction(KVTTMPButton* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.AddListener([action = std::move(action)] {
        // Calling an empty std::function throws std::bad_function_call, so a button set up without
        // an action does nothing when clicked.
        if (action) action();
    });
}

// Has to run before the setters that reveal parts, since it would hide again what they have shown,
// such as the leaderboard container or the info text. It also adds click listeners, so it is meant
// to run once per layout.
void KVTResultsElements::Init(std::function<void()> onButtonOne,
                              std::function<void()> onButtonTwo) {
    SetActive(leaderboardContainer, false);
    if (auto* l = subHeaderLabel.Get()) l->GetObject().SetActive(false);
    if (auto* l = subHeaderDescriptionLabel.Get()) l->GetObject().SetActive(false);
    if (auto* l = leaderboardSubheaderLabel.Get()) l->GetObject().SetActive(false);
    SetActive(subHeaderParentObject, false);
    SetActive(defaultResultsContainer, true);
    // A flasher assigned in the layout wins; otherwise one found from button two's object is used,
    // and the handle stays empty if there is none.
    if (!nextDealFlasher.Get())
        if (auto* two = buttonTwo.Get())
            if (auto* flasher = two->GetObject().Find<Effects::KVTImageFlasher>())
                nextDealFlasher = Engine::Handle<Effects::KVTImageFlasher>(flasher);
    AddAction(buttonOne.Get(), std::move(onButtonOne));
    AddAction(buttonTwo.Get(), std::move(onButtonTwo));
}

void KVTResultsElements::SetHeaderText(const std::string& text) {
    SetLabel(headerLabel, text, !text.empty());
}

void KVTResultsElements::SetSubHeadersEnabled(bool on) {
    SetActive(allSubheadersContainer, on);
}

// The blue labels under subHeaderParentObject and the leaderboard label are alternatives: each
// branch shows one and hides the other, so repeated calls with a different flag never leave both
// visible. The jigsaw display gets the text in either case.
void KVTResultsElements::SetSubHeaderText(const std::string& text, bool isNewHighScore) {
    if (isNewHighScore) {
        SetActive(subHeaderParentObject, true);
        for (auto& label : subHeaderLabelsBlue) SetLabel(label, text);
        if (auto* l = leaderboardSubheaderLabel.Get()) l->GetObject().SetActive(false);
    } else {
        SetLabel(leaderboardSubheaderLabel, text);
        SetActive(subHeaderParentObject, false);
    }
    if (auto* display = jigsawBuildPuzzleDisplay.Get()) display->SetSubheaderText(text);
}

void KVTResultsElements::SetInfoText(const std::string& text) {
    SetLabel(subHeaderLabel, text);
    if (auto* display = jigsawBuildPuzzleDisplay.Get())
        display->SetDailyChallengeSubheaderText(text);
}

void KVTResultsElements::SetInfoDescriptionText(const std::string& text) {
    SetLabel(subHeaderDescriptionLabel, text);
}

void KVTResultsElements::InsertTableEntries(const KVTResultsData& data, bool isActiveLayout,
                                            const KVTResultsElementsRow::SoundPlayer& playSound) {
    // Kept because StartRecordStars needs the record flag and rank of each row after this call has
    // returned.
    resultsData = data;
    SetLabel(leftColumnTitle, data.leftColumnTitle);
    SetLabel(rightColumnTitle, data.rightColumnTitle);
    // The loop runs over the layout's rows, not the data. With four row widgets and three data
    // rows, index 3 is hidden; with more data rows than widgets, the surplus is not shown.
    for (std::size_t i = 0; i < resultRows.size(); ++i) {
        KVTResultsElementsRow* row = resultRows[i].Get();
        if (!row) continue;
        const bool has = i < data.resultRows.size();
        row->GetObject().SetActive(has);
        // Only the first row of the shown layout plays the count-up sounds.
        if (has) row->Configure(data.resultRows[i], i == 0 && isActiveLayout, playSound);
    }
}

void KVTResultsElements::SetButtonText(int index, const std::string& text) {
    // Index 0 means button one; every other value falls to button two.
    KVTTMPButton* button = index == 0 ? buttonOne.Get() : buttonTwo.Get();
    if (button)
        if (auto* label = button->label.Get()) label->SetText(text);
}

// The enum's numeric value is the position in resultIcons, so the list in the layout must follow
// the enum's order. A value past the end of the list simply turns every icon off. The crown is
// handled apart, because Draw activates it and picks its jewels, while a non-crown icon has to
// hide it here.
void KVTResultsElements::SetResultIcon(Common::KVTResultIcons icon) {
    for (std::size_t i = 0; i < resultIcons.size(); ++i)
        SetActive(resultIcons[i], static_cast<int>(i) == static_cast<int>(icon));
    if (auto* crown = crownView.Get()) {
        if (KVTResultsCrownView::IsCrown(icon))
            crown->Draw(icon);
        else
            crown->GetObject().SetActive(false);
    }
}

void KVTResultsElements::SetLeaderboardButton(std::int32_t completedCount,
                                              Common::LeaderboardImages image,
                                              std::function<void()> action) {
    // Undoes the hiding done in Init, so a layout for which this is never called shows no
    // leaderboard section.
    SetActive(leaderboardContainer, true);
    if (auto* view = leaderboardButtonView.Get()) view->SwapTo(image);
    AddAction(leaderboardButton.Get(), std::move(action));
    // Zero or a negative count attaches no badge, but does not take off one attached earlier;
    // RemoveLeaderboardBadge does that.
    if (completedCount > 0)
        if (auto* button = leaderboardButton.Get()) KVTBadge::Attach(&button->GetObject());
}

void KVTResultsElements::RemoveLeaderboardBadge() {
    if (auto* button = leaderboardButton.Get()) KVTBadge::Remove(&button->GetObject());
}

void KVTResultsElements::SetupForBrainTraining(std::function<void()> action) {
    // Since this icon is not a crown, the call also hides the crown view.
    SetResultIcon(Common::KVTResultIcons::BrainTraining);
    const KVTLayout& layout = layoutType();
    // Both conditions must hold: a phone in portrait and a tablet in landscape keep their
    // subheaders.
    const bool landscapePhone = layout.device == KVTLayout::LayoutDevices::Phone &&
                                layout.orientation == KVTLayout::LayoutOrientations::Landscape;
    SetSubHeadersEnabled(!landscapePhone);
    SetBrainTrainingButton(std::move(action));
    Engine::Object* header = headerGraphicContainer.Get();
    // Either rectangle may be missing, in which case the position is left alone while the height
    // setting below still applies.
    auto* headerRect = header ? Engine::UI::RectTransform::Of(*header) : nullptr;
    const Engine::Object* defaults = defaultResultsContainer.Get();
    const auto* defaultsRect = defaults ? Engine::UI::RectTransform::Of(*defaults) : nullptr;
    if (brainTrainingShouldRecenterHeaderGraphicContainer && headerRect && defaultsRect) {
        // The vertical centres of both rectangles in the canvas's space.
        const Engine::Object* canvas = &GetObject();
        while (canvas->Parent()) canvas = canvas->Parent();
        auto centreY = [canvas](const Engine::UI::RectTransform& r) {
            // Corners 0 and 2 are taken as diagonally opposite, so their average is the centre:
            // world y values of 100 and 300 give 200, which is then converted into the root's
            // space.
            const auto c = r.GetWorldCorners();
            const Engine::Vector3 mid{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2,
                                      (c[0].z + c[2].z) / 2};
            return canvas->GetTransform().InverseTransformPoint(mid).y;
        };
        headerRect->SetAnchoredPosition({0.0f, centreY(*headerRect) - centreY(*defaultsRect)});
    }
    if (brainTrainingShouldSetHeightOfHeaderGraphicContainer)
        if (auto* element = headerGraphicContainerLayoutElement.Get())
            element->SetPreferredHeight(brainTrainingHeaderGraphicContainerHeight);
}

// Clears the way for the jigsaw display: icons and embedded headers go off and the cross-promo
// container is hidden, even in a layout that has no jigsaw display.
void KVTResultsElements::ConfigureJigsawEventResults(
    const std::shared_ptr<Engine::Texture>& pieceImage, std::function<void()> action,
    int pieceCount, bool isDailyChallenge) {
    for (const auto& icon : resultIcons) SetActive(icon, false);
    for (const auto& header : embeddedContentHeaders) SetActive(header, false);
    if (auto* display = jigsawBuildPuzzleDisplay.Get())
        display->Configure(pieceImage, std::move(action), pieceCount, isDailyChallenge);
    SetCrossPromoButtonEnabled(false);
}

void KVTResultsElements::SetJigsawResultsPieceCount(int count) {
    if (auto* display = jigsawBuildPuzzleDisplay.Get()) display->SetPieceCount(count);
}

void KVTResultsElements::SetJigsawResultsButtonFlashing(bool on) {
    if (auto* display = jigsawBuildPuzzleDisplay.Get()) display->SetButtonFlashing(on);
}

bool KVTResultsElements::IsJigsawButtonFlashing() const {
    const auto* display = jigsawBuildPuzzleDisplay.Get();
    return display && display->IsButtonFlashing();
}

// A layout that is not active in the hierarchy reports false even when its button has finished
// preparing, so only a layout on screen can answer true.
bool KVTResultsElements::IsCrossPromoButtonReady() const {
    const auto* button = crossPromoButton.Get();
    return GetObject().IsActiveInHierarchy() && button && button->IsReady();
}

void KVTResultsElements::SetCrossPromoButtonEnabled(bool enabled) {
    SetActive(crossPromoButtonContainer, enabled);
    // Disabling only hides the container. Each enabling call runs Initialize again, after the
    // container and the button have been activated.
    if (!enabled) return;
    if (auto* button = crossPromoButton.Get()) {
        button->GetObject().SetActive(true);
        button->Initialize();
    }
}

void KVTResultsElements::SetDailyStreakNoAdsRunning(bool running, bool isTablet) {
    SetActive(dailyStreakNoAds, running);
    using Image = NewDealButtonImage;
    // The running state picks the colour and the device picks the shape: running on a tablet gives
    // YellowTab, not running on a phone gives GreenPhone.
    if (auto* swap = newDealButtonSwapImage.Get())
        swap->SwapTo(running ? (isTablet ? Image::YellowTab : Image::YellowPhone)
                             : (isTablet ? Image::GreenTab : Image::GreenPhone));
}

// Asking also advances the timer, so this should be called once per update. True means the
// remaining time is zero or below; a layout without a timer returns false and thus never reports
// the end.
bool KVTResultsElements::AdvanceNoAdsTimer(Common::KVTTimeVals timeVals) {
    auto* timer = noAdsTimer.Get();
    return timer && timer->DoUpdateAndUpdateTimer(timeVals) <= 0;
}

void KVTResultsElements::SetDailyStreakTrackerShown(bool shown) {
    auto* tracker = dailyStreakContainer.Get();
    if (!tracker) return;
    tracker->GetObject().SetActive(shown);
    // The tracker is configured only when shown, and after its object has been activated.
    if (shown) tracker->ConfigureUITracker(false);
}

void KVTResultsElements::SetTimeLeftText(const std::string& text) {
    if (auto* label = textCountdownTimer.Get()) label->SetText(text);
}

void KVTResultsElements::SetPuzzlePieceButton(std::function<void()> action) {
    AddAction(puzzlePieceButton.Get(), std::move(action));
}

void KVTResultsElements::SetBrainTrainingButton(std::function<void()> action) {
    AddAction(brainTrainingButton.Get(), std::move(action));
}

void KVTResultsElements::SetPuzzlePieceTimerEnabled(bool on) {
    SetActive(puzzlePieceTimerContainer, on);
}

// Relies on the table from the last InsertTableEntries; before that call resultsData is empty and
// no star turns.
void KVTResultsElements::StartRecordStars() {
    if (!performNewRecordAnimations) return;
    for (std::size_t i = 0; i < resultRows.size() && i < resultsData.resultRows.size(); ++i) {
        const auto& data = resultsData.resultRows[i];
        // Rank -1 means no leaderboard rank. A new personal record with rank -1 gets a star, while
        // the same record with rank 3 does not.
        if (data.leaderboardRank == -1 && data.newPersonalRecord)
            if (auto* row = resultRows[i].Get()) row->StartRecordStar(objectRotationDuration);
    }
}

// Goes through all rows without looking at the data or the animation flag, so stars stop even if
// either changed after they were started.
void KVTResultsElements::StopRecordStars() {
    for (auto& row : resultRows)
        if (auto* r = row.Get()) r->StopRecordStar();
}

// Returns false, with content neither moved nor activated, when the section's container is
// missing. Otherwise content is parented first and positioned afterwards, because the index
// calculations count it among the children.
bool KVTResultsElements::InsertContent(Section section, Placement placement,
                                       Engine::Object& content) {
    const Engine::Handle<Engine::Object>* container = nullptr;
    switch (section) {
        case Section::Top:
            container = &contentTopContainer;
            break;
        case Section::Header:
            container = &contentHeadersContainer;
            break;
        case Section::Stats:
            container = &contentStatsContainer;
            break;
        case Section::Bottom:
            container = &contentBottomContainer;
            break;
    }
    Engine::Object* target = container ? container->Get() : nullptr;
    if (!target) {
        KVTLogger::LogError(
            "Results Screen modular system is not setup properly. Missing "
            "specified container.");
        return false;
    }
    // Stats content sits beside the stats container, inside its parent; a
    // replacement goes into the container itself.
    Engine::Object* stats = target;
    if (section == Section::Stats && placement != Placement::Replacement && target->Parent())
        target = target->Parent();
    const std::vector<Engine::Handle<Engine::Object>>* embedded = nullptr;
    if (section == Section::Header) embedded = &embeddedContentHeaders;
    if (section == Section::Stats) embedded = &embeddedContentStats;
    // Finds where the built-in content begins: embedded objects at indices 4 and 2 give 2. Empty
    // handles are ignored, and with no usable object the answer is 0, the front.
    auto smallestEmbeddedIndex = [&]() -> std::size_t {
        std::size_t smallest = std::numeric_limits<std::size_t>::max();
        if (embedded)
            for (const auto& o : *embedded)
                if (const Engine::Object* object = o.Get())
                    smallest = std::min(smallest, object->SiblingIndex());
        return smallest == std::numeric_limits<std::size_t>::max() ? 0 : smallest;
    };
    // From here on ChildCount includes content, so it is at least 1.
    content.SetParent(target, false);
    std::size_t index = 0;
    if (placement == Placement::Replacement) {
        // Only the header and stats sections have embedded objects. Replacing in the top or bottom
        // section logs this error, hides nothing and still inserts content at index 0.
        if (!embedded)
            KVTLogger::LogError("Attempting to find embedded objects for unsupported section.");
        index = smallestEmbeddedIndex();
        // Embedded objects are deactivated, not removed, so they keep their places among the
        // children.
        if (embedded)
            for (const auto& o : *embedded) SetActive(o, false);
    } else if (section == Section::Header || section == Section::Stats) {
        // Header content is placed relative to the first embedded header, stats content relative
        // to the stats container itself.
        const std::size_t comparison =
            section == Section::Header ? smallestEmbeddedIndex() : stats->SiblingIndex();
        if (placement == Placement::Before) {
            index = comparison;
        } else {
            // With the stats container at index 2 of three children, parenting content makes four;
            // 3 is below 4, so content lands at index 3, right behind it.
            index = comparison + 1 < target->ChildCount() ? comparison + 1 : 0;
        }
    } else if (section == Section::Bottom) {
        // Before and After both mean the last place in the bottom section, while in the top
        // section both leave index at 0. The unsigned subtraction cannot wrap, as content is
        // already a child.
        index = target->ChildCount() - 1;
    }
    content.SetSiblingIndex(index);
    // Activated only after it has its final parent and position.
    content.SetActive(true);
    return true;
}

}  // namespace KVT::UI
