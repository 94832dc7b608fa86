#pragma once
// The statistics screen: a scrolled list of the statistics the game keeps,
// in sections with headers that fold their rows away. The rows come from a
// function (the statistics' menu entries), asked again each time the list
// is built, so every value is current. Tapping a header folds or unfolds its
// section and stores that in the header's setting.
//
// Row data fields: "nameText", "valueText" (Label ids), "button" (KVTButton
// id, headers only), "foldedMarker", "unfoldedMarker" (object ids, headers).
// Element data fields: those of KVTMultiLayoutElementBase, "titleText"
// (Label id), "doneButton" (KVTButton id), "content" (the rows' parent),
// "statRowTemplate", "headerRowTemplate" (object ids of hidden rows).
// Controller data fields: "layoutPrefabs", "dimmer".
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "player/statistics/KVTStatistics.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace Rummy::Stats {

class RummyStatisticsRowView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<RummyStatisticsRowView>& t);
    Engine::Handle<Engine::UI::Label> nameText, valueText;
    Engine::Handle<KVT::UI::KVTButton> button;
    Engine::Handle<Engine::Object> foldedMarker, unfoldedMarker;
};

class RummyStatisticsScreenElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<RummyStatisticsScreenElements>& t);

    // Replaces the rows with one per entry; rows under a folded header are left out.
    void BuildRows(const std::vector<KVT::Stats::KVTStatisticsMenuEntry>& entries,
                   const std::function<std::string(std::string_view)>& text,
                   const std::function<void(const KVT::Stats::KVTStatisticsMenuEntry&)>& onHeader);
    const std::vector<Engine::Handle<RummyStatisticsRowView>>& Rows() const { return rows; }

    Engine::Handle<Engine::UI::Label> titleText;
    Engine::Handle<KVT::UI::KVTButton> doneButton;
    Engine::Handle<Engine::Object> content, statRowTemplate, headerRowTemplate;

private:
    std::vector<Engine::Handle<RummyStatisticsRowView>> rows;
};

class RummyStatisticsScreenController
    : public KVT::UI::KVTMultiLayoutUI<RummyStatisticsScreenElements>,
      public virtual KVT::UI::KVTIDimmableView,
      public KVT::UI::KVTIFullScreenCover {
public:
    using RowsSource = std::function<std::vector<KVT::Stats::KVTStatisticsMenuEntry>()>;

    static void DescribeFields(Engine::FieldTable<RummyStatisticsScreenController>& t);

    // Fills every layout from `source`; the done button dismisses through
    // `manager` and then runs `onDone`. `text` turns a key into its text.
    void Init(KVT::UI::KVTUIManagerBaseCore& manager, RowsSource source,
              std::function<std::string(std::string_view)> text, std::function<void()> onDone);
    using KVTMultiLayoutUI::Init;
    void Reload();

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override { GetWorld().Destroy(GetObject()); }
    bool HandleBackButtonPressed() override;
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override {
        return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams()
                                         : nullptr;
    }
    Engine::Object* GetPresentationTarget() override {
        return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget()
                                         : nullptr;
    }
    bool IsCovering() override {
        return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
    }
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return true; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> _dimmer;
    // Set by a header tap: the rows are rebuilt on the next frame, not while
    // the tapped row's own click is running.
    bool pendingReload = false;

protected:
    void OnFrame() override {
        if (!pendingReload) return;
        pendingReload = false;
        Reload();
    }

private:
    void Close();

    KVT::UI::KVTUIManagerBaseCore* manager = nullptr;
    RowsSource rowsSource;
    std::function<std::string(std::string_view)> lookUpText;
    std::function<void()> onDone;
};

}  // namespace Rummy::Stats
