/*
 * Fills one statistic card and plays its icon and card animations. Populate first hides everything
 * through ResetContent, then turns on just what the definition supplies: icon, title, record
 * labels, description and at most one award. Handles that no longer resolve are passed over, so a
 * template may leave parts out. Texts go through Text() before they reach a label, and a record
 * that cannot be formatted costs its own label, not the whole card.
 */
#include "player/screens/TBXReportCardStatisticView.h"

#include <algorithm>
#include <exception>

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"

namespace TBX::ReportCard {

void TBXReportCardStatisticView::DescribeFields(Engine::FieldTable<TBXReportCardStatisticView>& t) {
    using V = TBXReportCardStatisticView;
    t.Field("useStatDisplay", &V::useStatDisplay)
        .Field("cardContents", &V::cardContents)
        .Field("titleLabel", &V::titleLabel)
        .Field("orderedStatLabels", &V::orderedStatLabels)
        .Field("labelsUsingParentheses", &V::labelsUsingParentheses)
        .Field("statImage", &V::statImage)
        .Field("statsContainer", &V::statsContainer)
        .Field("descriptionContainer", &V::descriptionContainer)
        .Field("descriptionText", &V::descriptionText)
        .Field("emphasisAwardContainers", &V::emphasisAwardContainers)
        .Field("comparisonAwardContainers", &V::comparisonAwardContainers)
        .Field("emphasisAwardLabel", &V::emphasisAwardLabel)
        .Field("comparisonAwardLabel", &V::comparisonAwardLabel)
        .Field("animationController", &V::animationController)
        .Field("animAppearWithBadge", &V::animAppearWithBadge)
        .Field("animAppearDefault", &V::animAppearDefault)
        .Field("animProfileGleam", &V::animProfileGleam)
        .Field("iconEmptyAnimation", &V::iconEmptyAnimation)
        .Field("iconShowAnimation", &V::iconShowAnimation)
        .Field("iconIdleAnimation", &V::iconIdleAnimation);
}

namespace {
void SetAllActive(const std::vector<Engine::Handle<Engine::Object>>& objects, bool active) {
    for (const auto& o : objects)
        if (auto* object = o.Get()) object->SetActive(active);
}
}  // namespace

// Makes Populate repeatable: a label or award used by the previous statistic stays hidden unless
// the new one turns it on again.
void TBXReportCardStatisticView::ResetContent() {
    SetAllActive(cardContents, false);
    SetAllActive(emphasisAwardContainers, false);
    SetAllActive(comparisonAwardContainers, false);
    for (const auto& l : orderedStatLabels)
        if (auto* label = l.Get()) label->GetObject().SetActive(false);
}

void TBXReportCardStatisticView::Populate(
    TBXReportCardStatisticDefinition& definition, bool showsAwards,
    const std::function<std::optional<std::string>()>& pickEmphasisText) {
    ResetContent();
    SetAllActive(cardContents, true);
    ShowStatisticIcon(definition.statisticIcon);
    // The idle clip is the default for a card that is simply filled. The highlights reveal starts
    // the empty clip right after Populate, which replaces this one.
    PlayIconAnimation(iconIdleAnimation);
    if (auto* l = titleLabel.Get()) l->SetText(Text(definition.titleText));
    // The two containers exclude each other: a card shows either its record figures or its
    // description, as useStatDisplay says. The labels and the description text are still filled in
    // both cases.
    if (auto* o = statsContainer.Get()) o->SetActive(useStatDisplay);
    if (auto* o = descriptionContainer.Get()) o->SetActive(!useStatDisplay);

    // Every timeframe but this game's, in criteria order.
    std::vector<std::pair<TBXReportCardTimeframe, KVT::Stats::Record*>> records;
    for (const auto& link : definition.statisticCriteria) {
        const TBXReportCardTimeframe t = link.timeframeType;
        if (t == TBXReportCardTimeframe::ThisGame) continue;
        // A timeframe without a record is dropped here, so the following records move up and leave
        // no gap among the labels.
        if (auto* r = definition.GetRecordByTimeframe(t)) records.emplace_back(t, r);
    }
    // Two records on three or more labels take the first and the third label.
    const bool skipSecondLabel = records.size() == 2 && orderedStatLabels.size() > 2;
    // Counts records while i counts labels. A label that is gone is passed over without using up a
    // record, and records beyond the last label are not shown. With three labels, two records land
    // on labels 0 and 2, three records on 0, 1 and 2.
    std::size_t next = 0;
    for (std::size_t i = 0; i < orderedStatLabels.size() && next < records.size(); ++i) {
        if (skipSecondLabel && i == 1) continue;
        auto* label = orderedStatLabels[i].Get();
        if (!label) continue;
        PopulateCriteriaLabel(records[next].first, *records[next].second, *label);
        ++next;
    }

    const auto description = definition.GetDescriptionText();
    if (!description || description->empty()) {
        // Only hides: with useStatDisplay set, the container is already off and a description
        // found below does not turn it back on.
        if (auto* o = descriptionContainer.Get()) o->SetActive(false);
    } else if (auto* l = descriptionText.Get()) {
        // The number comes from the definition's own description timeframe, which is chosen
        // separately from the records on the labels. It is formatted into the looked-up text.
        const std::int32_t value =
            definition.GetValueForDescriptionForTimeframe(definition.descriptionTimeframe);
        l->SetText(KVT::Extensions::SafeFormat(Text(*description), std::to_string(value)));
    }

    // A comparison award wins. The emphasis text is asked for, with pickEmphasisText handed over,
    // only when the comparison text is missing or empty, so a card never shows both.
    if (showsAwards) {
        if (auto comparison = definition.GetComparisonAwardText();
            comparison && !comparison->empty())
            ShowComparisonAward(Text(*comparison));
        else if (auto emphasis = definition.GetEmphasisAwardText(pickEmphasisText);
                 emphasis && !emphasis->empty())
            ShowEmphasisAward(Text(*emphasis));
    }
    // CleanupToEndOfAnimations reads this to fill only the cards a shortened reveal had not
    // reached.
    hasBeenPopulated = true;
}

void TBXReportCardStatisticView::ShowStatisticIcon(const std::string& path) {
    auto* image = statImage.Get();
    if (!image) return;
    // A statistic without a picture (or whose picture is missing, logged by
    // the resources) shows no icon rather than an empty box.
    auto texture = path.empty() ? nullptr : GetWorld().GetResources().Load<Engine::Texture>(path);
    image->GetObject().SetActive(texture != nullptr);
    // The texture is moved away here, so the null test that sets the visibility has to come first.
    if (texture) image->SetSprite(Engine::Sprite::FromTexture(std::move(texture)));
}

void TBXReportCardStatisticView::PlayIconAnimation(const std::string& name) {
    auto* image = statImage.Get();
    if (!image) return;
    // An image without a clip component keeps its still picture.
    if (auto* clips = image->GetObject().Find<Engine::Anim::ClipAnimationComponent>())
        clips->Player().Play(name);
}

void TBXReportCardStatisticView::PopulateCriteriaLabel(TBXReportCardTimeframe timeframe,
                                                       const KVT::Stats::Record& record,
                                                       Engine::UI::Label& label) {
    // Turned on before formatting, and off again in the catch, so a failure leaves no visible
    // label with old text.
    label.GetObject().SetActive(true);
    try {
        std::string text = KVT::Extensions::SafeFormat(Text(GetLocKeyByTimeframe(timeframe)),
                                                       record.ValueString());
        // Matched by object identity, not by position: the very label being filled must also be
        // listed in labelsUsingParentheses. A formatted text of "Best 12" would then read "(Best
        // 12)".
        const bool parentheses =
            std::any_of(labelsUsingParentheses.begin(), labelsUsingParentheses.end(),
                        [&](const auto& l) { return l.Get() == &label; });
        if (parentheses) text = "(" + text + ")";
        label.SetText(text);
    } catch (const std::exception& e) {
        // The error is logged and goes no further, so Populate carries on with the remaining
        // records, the description and the award.
        KVT::Common::KVTLogger::LogErrorFormatAsException(
            "{0}{1}", std::string(FAILED_TO_DISPLAY_STAT), std::string(e.what()));
        label.GetObject().SetActive(false);
    }
}

void TBXReportCardStatisticView::PlayAnimation(const std::string& name, float normalizedTime) {
    // An empty name means there is nothing to play, and the animator is left in its current state.
    if (name.empty()) return;
    if (auto* animator = animationController.Get()) animator->Play(name, 0, normalizedTime);
}

// Expects text that is already looked up. The containers were hidden by ResetContent, so they must
// be turned on here for the label to be seen.
void TBXReportCardStatisticView::ShowComparisonAward(const std::string& text) {
    SetAllActive(comparisonAwardContainers, true);
    if (auto* l = comparisonAwardLabel.Get()) l->SetText(text);
}

void TBXReportCardStatisticView::ShowEmphasisAward(const std::string& text) {
    SetAllActive(emphasisAwardContainers, true);
    if (auto* l = emphasisAwardLabel.Get()) l->SetText(text);
}

}  // namespace TBX::ReportCard
