#include "game/results/KVTResultsElements.h"

#include <algorithm>
#include <limits>

#include "engine/core/Object.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::UI {

using Common::KVTLogger;

namespace {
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
        .Field("contentTopContainer", &E::contentTopContainer)
        .Field("contentHeadersContainer", &E::contentHeadersContainer)
        .Field("contentStatsContainer", &E::contentStatsContainer)
        .Field("contentBottomContainer", &E::contentBottomContainer)
        .Field("embeddedContentHeaders", &E::embeddedContentHeaders)
        .Field("embeddedContentStats", &E::embeddedContentStats)
        .Field("objectRotationDuration", &E::objectRotationDuration);
}

void KVTResultsElements::AddAction(KVTTMPButton* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.AddListener([action = std::move(action)] {
        if (action) action();
    });
}

void KVTResultsElements::Init(std::function<void()> onButtonOne,
                              std::function<void()> onButtonTwo) {
    SetActive(leaderboardContainer, false);
    if (auto* l = subHeaderLabel.Get()) l->GetObject().SetActive(false);
    if (auto* l = subHeaderDescriptionLabel.Get()) l->GetObject().SetActive(false);
    if (auto* l = leaderboardSubheaderLabel.Get()) l->GetObject().SetActive(false);
    SetActive(subHeaderParentObject, false);
    AddAction(buttonOne.Get(), std::move(onButtonOne));
    AddAction(buttonTwo.Get(), std::move(onButtonTwo));
}

void KVTResultsElements::SetHeaderText(const std::string& text) {
    SetLabel(headerLabel, text, !text.empty());
}

void KVTResultsElements::SetSubHeadersEnabled(bool on) {
    SetActive(allSubheadersContainer, on);
}

void KVTResultsElements::SetSubHeaderText(const std::string& text, bool isNewHighScore) {
    if (isNewHighScore) {
        SetActive(subHeaderParentObject, true);
        for (auto& label : subHeaderLabelsBlue) SetLabel(label, text);
        if (auto* l = leaderboardSubheaderLabel.Get()) l->GetObject().SetActive(false);
    } else {
        SetLabel(leaderboardSubheaderLabel, text);
        SetActive(subHeaderParentObject, false);
    }
}

void KVTResultsElements::SetInfoText(const std::string& text) {
    SetLabel(subHeaderLabel, text);
}

void KVTResultsElements::SetInfoDescriptionText(const std::string& text) {
    SetLabel(subHeaderDescriptionLabel, text);
}

void KVTResultsElements::InsertTableEntries(const KVTResultsData& data, bool isActiveLayout,
                                            const KVTResultsElementsRow::SoundPlayer& playSound) {
    resultsData = data;
    SetLabel(leftColumnTitle, data.leftColumnTitle);
    SetLabel(rightColumnTitle, data.rightColumnTitle);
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
    KVTTMPButton* button = index == 0 ? buttonOne.Get() : buttonTwo.Get();
    if (button)
        if (auto* label = button->label.Get()) label->SetText(text);
}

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

void KVTResultsElements::SetLeaderboardButton(std::function<void()> action) {
    SetActive(leaderboardContainer, true);
    AddAction(leaderboardButton.Get(), std::move(action));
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

void KVTResultsElements::StartRecordStars() {
    if (!performNewRecordAnimations) return;
    for (std::size_t i = 0; i < resultRows.size() && i < resultsData.resultRows.size(); ++i) {
        const auto& data = resultsData.resultRows[i];
        if (data.leaderboardRank == -1 && data.newPersonalRecord)
            if (auto* row = resultRows[i].Get()) row->StartRecordStar(objectRotationDuration);
    }
}

void KVTResultsElements::StopRecordStars() {
    for (auto& row : resultRows)
        if (auto* r = row.Get()) r->StopRecordStar();
}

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
    auto smallestEmbeddedIndex = [&]() -> std::size_t {
        std::size_t smallest = std::numeric_limits<std::size_t>::max();
        if (embedded)
            for (const auto& o : *embedded)
                if (const Engine::Object* object = o.Get())
                    smallest = std::min(smallest, object->SiblingIndex());
        return smallest == std::numeric_limits<std::size_t>::max() ? 0 : smallest;
    };
    content.SetParent(target, false);
    std::size_t index = 0;
    if (placement == Placement::Replacement) {
        if (!embedded)
            KVTLogger::LogError("Attempting to find embedded objects for unsupported section.");
        index = smallestEmbeddedIndex();
        if (embedded)
            for (const auto& o : *embedded) SetActive(o, false);
    } else if (section == Section::Header || section == Section::Stats) {
        const std::size_t comparison =
            section == Section::Header ? smallestEmbeddedIndex() : stats->SiblingIndex();
        if (placement == Placement::Before) {
            index = comparison;
        } else {
            index = comparison + 1 < target->ChildCount() ? comparison + 1 : 0;
        }
    } else if (section == Section::Bottom) {
        index = target->ChildCount() - 1;
    }
    content.SetSiblingIndex(index);
    content.SetActive(true);
    return true;
}

}  // namespace KVT::UI
