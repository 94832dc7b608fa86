/*
 * Supplies the two consent flows with factories that turn a request into a popup on screen. Each
 * factory picks the popup type, creates the object under a given parent, hands it services and
 * callbacks, and returns a wrapper that the flow owns while the world owns the popup. The current
 * flow chooses by template path and falls back to a bare popup; the legacy flow chooses by kind
 * and variant and gets null when the template fails. The legacy backdrop is loaded and released
 * here too.
 */
#include "app/play/RummyPlayConsentPopups.h"

#include "content/assets/KVTAssetBundleAssetLoader.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/controls/privacy/KVTUserDataRightsConsentPopups_Legacy.h"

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
    // Resolved anew at each call, because the world may destroy the popup while the flow still
    // holds this wrapper.
    Engine::Handle<Controller> controller_;
};

// The values cross over by number, so each pair of enumerations must keep the same numbering; a
// value added to one needs its twin in the other.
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
    // Stays null for an empty path, a template that does not load and an exception alike, so all
    // three lead to the bare popup below.
    Engine::Object* object = nullptr;
    if (!path.empty()) {
        try {
            if (auto t = world.GetResources().Load<Engine::ObjectTemplate>(path))
                object = world.Instantiate(*t, &canvasObject);
        } catch (const std::exception& e) {
            KVT::Common::KVTLogger::LogError("Consent popup " + path + ": " + e.what());
        }
    }
    // A template without the wanted controller is of no use to the flow. Its object is destroyed
    // so that it does not linger under the canvas beside the bare popup.
    if (object && !object->Find<Controller>()) {
        world.Destroy(*object);
        object = nullptr;
    }
    if (!object) {
        KVT::Common::KVTLogger::LogError("Consent popup " + path +
                                         " does not load: its built-in layout shows");
        // The controller is added last, when the object already has its rectangle and its canvas
        // group.
        object = &world.CreateObject("ConsentPopup", canvasObject);
        object->Add<Engine::UI::RectTransform>();
        // The loading screen takes no input; its popups do.
        auto& group = object->Add<Engine::UI::CanvasGroup>();
        group.SetIgnoreParentGroups(true);
        object->Add<Controller>();
    }
    // Both ways of creating the popup meet here, so Make calls Init on an inactive object and
    // nothing shows until the flow asks for it.
    object->SetActive(false);
    return object->Find<Controller>();
}

// Creates the popup, gives it its services and then calls Init, in that order, so that Init can
// already use the services. The actions are passed on by position: callers must list them in the
// order the controller's Init expects.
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

// The returned factory refers to the world and the canvas object, which must outlive it, but keeps
// its own copies of the definitions and services. The caller may let go of those two as soon as
// this returns.
Handler::PopupFactory MakeConsentPopupFactory(
    Engine::World& world, Engine::Object& canvasObject,
    const KVT::Common::KVTUserDataRightsLazyLoadingDefinitions& definitions,
    KVTConsentPopupServices services) {
    return [&world, &canvasObject, definitions, services](
               const std::string& path, const KVT::Common::KVTConsentLayout& consentLayout,
               const Handler::PopupActions& actions) -> std::unique_ptr<Popup> {
        const KVTLayout layout = ToLayout(consentLayout);
        // The controller type cannot be deduced from the callbacks, so each branch names it
        // explicitly through operator().
        auto make = [&]<typename Controller>(auto... callbacks) {
            return Make<Controller>(world, canvasObject, path, services, layout, callbacks...);
        };
        // The first matching definition wins. Should two definitions hold the same path, the one
        // tested earlier decides which popup appears.
        if (path == definitions.gdprConsentPopupDefinition)
            return make.template operator()<KVTUserDataRightsGDPRConsentPopupController>(
                actions.accept, actions.decline);
        if (path == definitions.gdprConsentRevokedPopupDefinition)
            return make.template operator()<KVTUserDataRightsGDPRConsentRevokedPopupController>(
                actions.goBack);
        // Two definitions lead to one controller type; the path still selects which template is
        // loaded for it.
        if (path == definitions.ccpaConsent2025Q4PopupDefinition ||
            path == definitions.ccpaConsentPopupDefinition)
            return make.template operator()<KVTUserDataRightsCCPAConsentPopupController>(
                actions.accept, actions.decline);
        // Here going back comes first and accepting second, unlike the consent popups above, where
        // accepting comes first. Swapping them would compile and exchange the two buttons'
        // effects.
        if (path == definitions.ccpaConsentOptOutPopupDefinition)
            return make.template operator()<KVTUserDataRightsCCPAOptOutPopupController>(
                actions.goBack, actions.accept);
        // The rest-of-world popup, also for a path nobody named: the person
        // can always accept.
        return make.template operator()<KVTUserDataRightsROWConsentPopupController>(actions.accept);
    };
}

namespace {

using Legacy = KVT::Common::KVTUserDataRightsConsentHandler_Legacy;
using LegacyPopup = KVT::Common::KVTIUserDataRightsLegacyConsentPopup;

// Loading and unloading share this name, so the release reaches the same bundle the picture came
// from.
constexpr const char* kLegacyBackgroundsBundle = "backgrounds";

// The legacy flow's handle on a popup the world owns.
template <typename Popup>
class LegacyPopupHandle : public LegacyPopup {
public:
    explicit LegacyPopupHandle(Popup& popup) : popup_(&popup) {}
    void ShowPopup() override {
        if (auto* p = popup_.Get()) p->ShowPopup();
    }
    void HidePopup() override {
        if (auto* p = popup_.Get()) p->HidePopup();
    }

private:
    Engine::Handle<Popup> popup_;
};

// The tables are indexed by the enumerations' numbers, so their order must follow the enumerators,
// and a new enumerator needs an entry here. Kind 1 with variant 1 gives
// "ui/consent/legacy/ConsentRevokedPopup_LegacyLandscape".
std::string LegacyTemplatePath(Legacy::PopupKind kind, Legacy::PopupVariant variant) {
    static constexpr const char* kinds[] = {"GDPRConsentPopup", "ConsentRevokedPopup",
                                            "CCPAConsentPopup", "OptOutPopup"};
    static constexpr const char* variants[] = {"Portrait", "Landscape", "Tablet"};
    return std::string("ui/consent/legacy/") + kinds[static_cast<int>(kind)] + "_Legacy" +
           variants[static_cast<int>(variant)];
}

// Returns an inactive popup, or null once the failure is logged. Unlike Create, it builds no
// substitute, so the caller has to deal with null.
template <typename Popup>
Popup* InstantiateLegacy(Engine::World& world, Engine::Object& parent, const std::string& path) {
    try {
        if (auto t = world.GetResources().Load<Engine::ObjectTemplate>(path)) {
            if (Engine::Object* object = world.Instantiate(*t, &parent)) {
                object->SetActive(false);
                if (auto* popup = object->Find<Popup>()) return popup;
                // The template loaded but holds no popup of this type. The object is removed, and
                // control falls through to the same message as a failed load.
                world.Destroy(*object);
            }
        }
    } catch (const std::exception& e) {
        KVT::Common::KVTLogger::LogError("Legacy consent popup " + path + ": " + e.what());
    }
    KVT::Common::KVTLogger::LogError("Legacy consent popup " + path + " does not load");
    return nullptr;
}

}  // namespace

Legacy::PopupFactory MakeLegacyConsentPopupFactory(Engine::World& world,
                                                   Engine::Object& parentObject,
                                                   KVTConsentPopupServices services) {
    // The popups keep a pointer to the services: one copy lives as long as the factory.
    auto shared = std::make_shared<const KVTConsentPopupServices>(std::move(services));
    // Copies of the factory share the one services object, so the address given to the popups
    // stays the same however often the factory is copied.
    return [&world, &parentObject, shared](
               Legacy::PopupKind kind, Legacy::PopupVariant variant,
               const Legacy::PopupInit& init) -> std::unique_ptr<LegacyPopup> {
        const std::string path = LegacyTemplatePath(kind, variant);
        auto make = [&]<typename Popup>(auto&&... arguments) -> std::unique_ptr<LegacyPopup> {
            // Null goes straight back to the flow, before any services or callbacks are handed
            // out.
            Popup* popup = InstantiateLegacy<Popup>(world, parentObject, path);
            if (!popup) return nullptr;
            // Set before Init for the same reason as in Make, but as a plain pointer: the popup
            // does not keep the services alive.
            popup->services = shared.get();
            popup->Init(arguments...);
            return std::make_unique<LegacyPopupHandle<Popup>>(*popup);
        };
        // Each kind takes its own part of the init data: only the revoked popup gets the gdpr
        // value, and only the two CCPA popups get the background.
        switch (kind) {
            case Legacy::PopupKind::GDPRConsent:
                return make.template operator()<KVTUserDataRightsGDPRConsentPopup_Legacy>(
                    init.accept, init.decline);
            case Legacy::PopupKind::GDPRRevoked:
                return make.template operator()<KVTUserDataRightsConsentRevokedPopup_Legacy>(
                    init.goBack, init.gdpr);
            case Legacy::PopupKind::CCPAConsent:
                return make.template operator()<KVTUserDataRightsCCPAConsentPopup_Legacy>(
                    init.accept, init.optOut, init.background);
            case Legacy::PopupKind::CCPAOptOut:
                return make.template operator()<KVTUserDataRightsOptOutPopup_Legacy>(
                    init.goBack, init.accept, init.background);
        }
        // Reached only by a value outside the four kinds.
        return nullptr;
    };
}

std::shared_ptr<Engine::Texture> LoadLegacyConsentBackground(const char* imageName,
                                                             const char* textureName) {
    using Loader = KVT::Assets::KVTAssetBundleAssetLoader;
    // The cast gives null both when nothing was loaded and when the asset is not a texture. The
    // caller then receives null, and no name is set.
    auto picture = std::dynamic_pointer_cast<Engine::Texture>(
        Loader::LoadObject(kLegacyBackgroundsBundle, imageName, true).object);
    if (picture) picture->SetName(textureName);
    return picture;
}

// Acts on the whole bundle rather than on one picture, so it also covers what other code loaded
// from the same bundle.
void UnloadLegacyConsentBackground() {
    KVT::Assets::KVTAssetBundleAssetLoader::UnloadAllAssetsFromBundle(kLegacyBackgroundsBundle);
}

}  // namespace Rummy::App
