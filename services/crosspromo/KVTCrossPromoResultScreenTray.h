#pragma once
// The host of the results screens' trays: the main tray (phone portrait or
// tablet) and, on phones that use the alternative results layouts, a second
// tray for landscape. The UI manager builds it once; the results screens
// attach it while they show, open it at the toolbar's offset and read its
// height. Phones below the manager's minimum aspect ratio get no tray.
//
// Data fields: "scrollingTrayPhonePortraitPrefab", "scrollingTrayPhoneLandscapePrefab",
// "scrollingTrayTabletPrefab" (template paths), "bufferAboveToolbar",
// "startAnimDelay", "buttonAnimHeight1", "buttonAnimHeight2", "buttonDropHeight",
// "buttonAnimUp1Duration", "buttonAnimUp2Duration", "buttonAnimDropDuration",
// "buttonAnimEasing" (the easing's number), "buttonAnimInBetweenDelay",
// "toggleTweenSpeed", "animWeights" ([None, Scroll, Bounce] in percent).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "services/crosspromo/KVTCrossPromoTrayScrollingResultsElement.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/shell/widgets/interfaces/KVTICrossPromoResultScreenTray.h"

namespace KVT::CrossPromotion {

class KVTCrossPromoResultScreenTray : public Engine::Component,
                                      public UI::KVTICrossPromoResultScreenTray {
public:
    static constexpr int NUM_COMBINED_ANIM_WEIGHTS = 3;

    static void DescribeFields(Engine::FieldTable<KVTCrossPromoResultScreenTray>& t);

    void SetupCrossPromoTray(bool argOverrideTrayWithToolbarPlacements,
                             std::function<void()> argForceAllCrossPromoTraysClosed) override;
    void AttachCrossPromoTray();
    void DetachCrossPromoTray();
    void DetachCrossPromoTrayWithoutClosing() { trayIsAttached = false; }
    virtual void OpenCrossPromoTray(bool animate);
    void CloseCrossPromoTray(bool animate);
    void UpdateCrossPromoTrayVisibility(bool setActive);
    bool IsResultScreenTrayReady() const override;
    void UpdateTrayOpenedPosition(bool trayAboveToolbar);
    void UpdateTrayOpenedPosition(Engine::Vector2 position);
    float GetResultsTrayHeight(bool includeOffset) const;
    bool TrayIsOpen() const;
    float GetBufferAboveToolbar() const { return bufferAboveToolbar; }
    void SetShouldSendScrollAnalyticsEvent(bool on) { shouldSendScrollAnalyticsEvent = on; }
    bool AttemptTriggerPromoImpression(int index);
    std::string GetTrayOpenImpressionAnimationType();
    ResultsTrayOpenAnimType GetResultsTrayOpenAnimationType(int seed) const;
    static bool AreAnimWeightsValid(const std::vector<float>& weights);
    void OnUserInputScroll();
    void DoUpdate(float realDeltaTime) override;

    // The results screens' interface.
    void Attach() override { AttachCrossPromoTray(); }
    void Detach() override { DetachCrossPromoTray(); }
    void Close(bool animate) override { CloseCrossPromoTray(animate); }
    bool IsAttached() const override { return trayIsAttached; }
    void UpdateOpenPosition() override { UpdateTrayOpenedPosition(false); }
    void Open(bool animated) override { OpenCrossPromoTray(animated); }
    void SetVisibility(bool visible) override { UpdateCrossPromoTrayVisibility(visible); }
    float TrayHeight() const override { return GetResultsTrayHeight(true); }
    void SetTrayOpenAnimTypeSelector(std::function<OpenAnimType()> selector) override;
    void SetAutoScrolling(bool on) override;
    bool UsesAlternateResultsLayout() const override;

    std::string scrollingTrayPhonePortraitPrefab, scrollingTrayPhoneLandscapePrefab,
        scrollingTrayTabletPrefab;
    float bufferAboveToolbar = 20.0f;
    float startAnimDelay = 0.2f;
    float buttonAnimHeight1 = 40.0f, buttonAnimHeight2 = 20.0f, buttonDropHeight = 10.0f;
    float buttonAnimUp1Duration = 0.15f, buttonAnimUp2Duration = 0.1f,
          buttonAnimDropDuration = 0.1f;
    UI::KVTTweenerBase::TweenEasing buttonAnimEasing = UI::KVTTweenerBase::TweenEasing::QuadOut;
    float buttonAnimInBetweenDelay = 0.1f;
    float toggleTweenSpeed = 0.25f;
    std::vector<float> animWeights{0.0f, 50.0f, 50.0f};

    Engine::Handle<KVTCrossPromoTrayScrollingResultsElement> crossPromoTray;
    Engine::Handle<KVTCrossPromoTrayScrollingResultsElement> optionalLandscapeCrossPromoTray;
    bool trayIsAttached = false;
    std::array<bool, 10> promoImpressionArray{};
    bool shouldSendScrollAnalyticsEvent = false;
    bool hasSentScrollAnalyticsEvent = false;
    bool isTrayInstantiated = false;

private:
    KVTCrossPromoTrayScrollingResultsElement* ActiveTray() const;
    KVTCrossPromoTrayScrollingResultsElement* Build(const std::string& path, bool toolbarPlacements,
                                                    const std::function<void()>& close);
};

}  // namespace KVT::CrossPromotion
