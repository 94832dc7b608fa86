#pragma once
// One report-card statistic card: its title, the values of its timeframes
// (each with its timeframe's label), a description and, after a game, an
// award badge. The profile page fills one card per statistic without awards;
// the highlights popup fills its cards with awards.
//
// Data fields: "useStatDisplay", "cardContents" (object ids), "titleLabel",
// "orderedStatLabels", "labelsUsingParentheses" (Label ids), "statImage"
// (Image id, the statistic's icon), "statsContainer",
// "descriptionContainer" (object ids), "descriptionText" (Label id),
// "emphasisAwardContainers", "comparisonAwardContainers" (object ids),
// "emphasisAwardLabel", "comparisonAwardLabel" (Label ids),
// "animationController" (KVTMecanimComponent id), "animAppearWithBadge",
// "animAppearDefault", "animProfileGleam", "iconEmptyAnimation",
// "iconShowAnimation", "iconIdleAnimation" (clip names on the icon).
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "player/reportcard/TBXReportCard.h"
#include "ui/framework/mecanim/KVTMecanimComponent.h"

namespace TBX::ReportCard {

class TBXReportCardStatisticView : public Engine::Component {
public:
    static constexpr std::string_view FAILED_TO_DISPLAY_STAT = "Failed to display stat: ";

    static void DescribeFields(Engine::FieldTable<TBXReportCardStatisticView>& t);

    // Text keys become texts through this (the key itself when unset).
    std::function<std::string(const std::string&)> lookUpText;

    void Populate(TBXReportCardStatisticDefinition& definition, bool showsAwards,
                  const std::function<std::optional<std::string>()>& pickEmphasisText = {});
    void ResetContent();
    void PlayAnimation(const std::string& name, float normalizedTime = 0.0f);
    void PlayAppearAnimation(float normalizedTime) {
        PlayAnimation(hasAwardShowing ? animAppearWithBadge : animAppearDefault, normalizedTime);
    }
    // Plays that clip on the icon, when the icon has it.
    void PlayIconAnimation(const std::string& name);
    void ShowComparisonAward(const std::string& text);
    void ShowEmphasisAward(const std::string& text);

    bool useStatDisplay = true;
    std::vector<Engine::Handle<Engine::Object>> cardContents;
    Engine::Handle<Engine::UI::Label> titleLabel;
    std::vector<Engine::Handle<Engine::UI::Label>> orderedStatLabels, labelsUsingParentheses;
    // Shows the definition's icon picture; the icon's empty, show and idle
    // animations are clips of a clip animation component on its object
    // (without one, or without a clip of that name, nothing plays).
    Engine::Handle<Engine::UI::Image> statImage;
    std::string iconEmptyAnimation = "Empty", iconShowAnimation = "Show",
                iconIdleAnimation = "Idle";
    Engine::Handle<Engine::Object> statsContainer, descriptionContainer;
    Engine::Handle<Engine::UI::Label> descriptionText;
    std::vector<Engine::Handle<Engine::Object>> emphasisAwardContainers, comparisonAwardContainers;
    Engine::Handle<Engine::UI::Label> emphasisAwardLabel, comparisonAwardLabel;
    Engine::Handle<KVT::Mecanim::KVTMecanimComponent> animationController;
    std::string animAppearWithBadge, animAppearDefault, animProfileGleam;
    bool hasAwardShowing = false;
    bool hasBeenPopulated = false;

protected:
    void OnStart() override {
        if (!hasBeenPopulated) ResetContent();
    }

private:
    std::string Text(const std::string& key) const { return lookUpText ? lookUpText(key) : key; }
    void ShowStatisticIcon(const std::string& path);
    void PopulateCriteriaLabel(TBXReportCardTimeframe timeframe, const KVT::Stats::Record& record,
                               Engine::UI::Label& label);
};

}  // namespace TBX::ReportCard
