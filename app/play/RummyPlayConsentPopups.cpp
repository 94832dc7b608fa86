#include "app/play/RummyPlayConsentPopups.h"

#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"

namespace Rummy::App {
namespace {

using namespace KVT::UI;
using Handler = KVT::Common::KVTUserDataRightsConsentHandler;
using Popup = KVT::Platform::KVTIUserDataRightsConsentPopup;

// The flow's handle on a popup the world owns: once the popup is destroyed
// every call does nothing.
template <typename Controller>
class PopupHandle : public Popup {
public:
    explicit PopupHandle(Controller& controller) : controller_(&controller) {}
    void UpdateView() override {
        if (auto* c = controller_.Get()) c->UpdateView();
    }
    void ShowView() override {
        if (auto* c = controller_.Get()) c->ShowView();
    }
    void HideView() override {
        if (auto* c = controller_.Get()) c->HideView();
    }
    void DismissView() override {
        if (auto* c = controller_.Get()) c->DismissView();
    }

private:
    Engine::Handle<Controller> controller_;
};

KVTLayout ToLayout(const KVT::Common::KVTConsentLayout& layout) {
    KVTLayout out;
    out.device = static_cast<KVTLayout::LayoutDevices>(layout.device);
    out.aspectRatio = static_cast<KVTLayout::LayoutAspectRatios>(layout.aspectRatio);
    out.platform = static_cast<KVTLayout::LayoutPlatforms>(layout.platform);
    return out;
}

// The popup from its template under the canvas, inactive; a bare popup of
// the same kind when the template does not load or holds none.
template <typename Controller>
Controller* Create(Engine::World& world, Engine::Object& canvasObject, const std::string& path) {
    Engine::Object* object = nullptr;
    if (!path.empty()) {
        try {
            if (auto t = world.GetResources().Load<Engine::ObjectTemplate>(path))
                object = world.Instantiate(*t, &canvasObject);
        } catch (const std::exception& e) {
            KVT::Common::KVTLogger::LogError("Consent popup " + path + ": " + e.what());
        }
    }
    if (object && !object->Find<Controller>()) {
        world.Destroy(*object);
        object = nullptr;
    }
    if (!object) {
        KVT::Common::KVTLogger::LogError("Consent popup " + path +
                                         " does not load: its built-in layout shows");
        object = &world.CreateObject("ConsentPopup", canvasObject);
        object->Add<Engine::UI::RectTransform>();
        // The loading screen takes no input; its popups do.
        auto& group = object->Add<Engine::UI::CanvasGroup>();
        group.SetIgnoreParentGroups(true);
        object->Add<Controller>();
    }
    object->SetActive(false);
    return object->Find<Controller>();
}

template <typename Controller, typename... Actions>
std::unique_ptr<Popup> Make(Engine::World& world, Engine::Object& canvasObject,
                            const std::string& path, const KVTConsentPopupServices& services,
                            const KVTLayout& layout, Actions... actions) {
    Controller* controller = Create<Controller>(world, canvasObject, path);
    if (!controller) return nullptr;
    controller->services = services;
    controller->Init(canvasObject.Find<Engine::UI::Canvas>(), layout, std::move(actions)...);
    return std::make_unique<PopupHandle<Controller>>(*controller);
}

}  // namespace

Handler::PopupFactory MakeConsentPopupFactory(
    Engine::World& world, Engine::Object& canvasObject,
    const KVT::Common::KVTUserDataRightsLazyLoadingDefinitions& definitions,
    KVTConsentPopupServices services) {
    return [&world, &canvasObject, definitions, services](
               const std::string& path, const KVT::Common::KVTConsentLayout& consentLayout,
               const Handler::PopupActions& actions) -> std::unique_ptr<Popup> {
        const KVTLayout layout = ToLayout(consentLayout);
        auto make = [&]<typename Controller>(auto... callbacks) {
            return Make<Controller>(world, canvasObject, path, services, layout, callbacks...);
        };
        if (path == definitions.gdprConsentPopupDefinition)
            return make.template operator()<KVTUserDataRightsGDPRConsentPopupController>(
                actions.accept, actions.decline);
        if (path == definitions.gdprConsentRevokedPopupDefinition)
            return make.template operator()<KVTUserDataRightsGDPRConsentRevokedPopupController>(
                actions.goBack);
        if (path == definitions.ccpaConsent2025Q4PopupDefinition ||
            path == definitions.ccpaConsentPopupDefinition)
            return make.template operator()<KVTUserDataRightsCCPAConsentPopupController>(
                actions.accept, actions.decline);
        if (path == definitions.ccpaConsentOptOutPopupDefinition)
            return make.template operator()<KVTUserDataRightsCCPAOptOutPopupController>(
                actions.goBack, actions.accept);
        // The rest-of-world popup, also for a path nobody named: the person
        // can always accept.
        return make.template operator()<KVTUserDataRightsROWConsentPopupController>(actions.accept);
    };
}

}  // namespace Rummy::App
