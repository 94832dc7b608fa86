#pragma once
// The boost widget at the top of the play menu's buttons: the first boost
// offered while it holds none, shown once per play-menu layout from the
// definition's template for that layout. When the boost ends the widgets go
// at once and the play menu restyles its buttons; the tracker stays attached
// and subscribed for the next boost.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "meta/boosts/TBXActiveBoost.h"
#include "meta/boosts/TBXIBoostWidgetTracker.h"
#include "meta/boosts/ui/TBXPlayMenuBoostWidgetUI.h"
#include "ui/layout/KVTLayout.h"
#include "ui/menus/playmenu/KVTPlayMenuController.h"

namespace TBX::Boosts {

class TBXBoostWidgetTrackerPlayMenu : public TBXIBoostWidgetTracker,
                                      public KVT::UI::KVTIPlayMenuWidget {
public:
    explicit TBXBoostWidgetTrackerPlayMenu(KVT::UI::KVTPlayMenuController* playMenu);
    ~TBXBoostWidgetTrackerPlayMenu() override;
    TBXBoostWidgetTrackerPlayMenu(const TBXBoostWidgetTrackerPlayMenu&) = delete;
    TBXBoostWidgetTrackerPlayMenu& operator=(const TBXBoostWidgetTrackerPlayMenu&) = delete;

    void Subscribe() override;
    void Unsubscribe() override;
    std::string GetLocationStringKey() const override;
    void Clear() override;
    bool TryAssignBoost(const TBXActiveBoost& boost) override;
    void TryUpdateTimer(KVT::System::DateTime expirationTime) override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    std::optional<std::string> GetBoostType() const override;

    bool TryShowForLayout(KVT::UI::KVTPlayMenuElements& layout, Engine::Object& parent) override;
    void UpdateForTopButtonStatus(KVT::UI::KVTPlayMenuElements& layout, bool isTopButton) override;
    bool IsShowing(KVT::UI::KVTPlayMenuElements& layout) override;

    TBXPlayMenuBoostWidgetUI* WidgetFor(const KVT::UI::KVTLayout& layout) const;

private:
    Engine::Handle<KVT::UI::KVTPlayMenuController> playMenu;
    std::optional<TBXActiveBoost> activeBoost;
    std::vector<std::pair<KVT::UI::KVTLayout, Engine::Handle<TBXPlayMenuBoostWidgetUI>>> widgets;
};

}  // namespace TBX::Boosts
