#pragma once
// One layout of a dynamic event's start popup: the time left, the let's-go
// and try-later buttons and the row with which the player stops seeing
// events of the kind.
//
// Data fields: the layout and presentation fields, "timeLeftText" (Label id),
// "eventSuppressionContainer" and "eventSuppressionCheckmark" (object ids),
// "eventSuppressionButton" (KVTButton id), "tryLaterButton" and "letsGoButton"
// (KVTTMPButton ids). Every part but the try-later button is optional.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/views/KVTPresentationParams.h"

namespace TBX::DynamicEvent {

class TBXIDynamicEventInstance;

class TBXDynamicEventStartElementBase : public Engine::Component,
                                        public KVT::UI::KVTIMultiLayoutElement {
public:
    static void DescribeFields(Engine::FieldTable<TBXDynamicEventStartElementBase> t);

    const KVT::UI::KVTLayout& layoutType() const override { return _layoutType; }
    virtual void Populate(const std::shared_ptr<TBXIDynamicEventInstance>& instance,
                          std::function<void()> onTryLater, std::function<void()> onLetsGo,
                          bool useTryLaterOption);
    virtual void PopulateButtons(std::function<void()> onTryLater, std::function<void()> onLetsGo,
                                 bool useTryLaterOption);

    Engine::Object* GetPresentationTarget() const { return presentationTarget.Get(); }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() const {
        return &presentationParams;
    }
    // The check mark shows exactly when the player chose not to see the kind's events.
    void RefreshCheckmark(const std::shared_ptr<TBXIDynamicEventInstance>& instance);
    void OnViewWillBeDismissed() {}

    KVT::UI::KVTLayout _layoutType;
    Engine::Handle<Engine::Object> presentationTarget;
    KVT::UI::KVTPresentationParams presentationParams;
    Engine::Handle<Engine::UI::Label> timeLeftText;
    Engine::Handle<Engine::Object> eventSuppressionContainer;
    Engine::Handle<Engine::Object> eventSuppressionCheckmark;
    Engine::Handle<KVT::UI::KVTButton> eventSuppressionButton;
    Engine::Handle<KVT::UI::KVTTMPButton> tryLaterButton;
    Engine::Handle<KVT::UI::KVTTMPButton> letsGoButton;
};

}  // namespace TBX::DynamicEvent
