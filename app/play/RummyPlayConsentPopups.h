#pragma once
// The first-launch consent popups on the loading screen's canvas: the
// consent flow's popup factory, which builds each popup from its template
// (or, when the template does not load, a bare popup that shows its built-in
// layout) and hands the flow a handle that outlives the popup safely.
#include <string_view>

#include "services/privacy/KVTUserDataRightsConsentHandler.h"
#include "services/privacy/KVTUserDataRightsConsentHandler_Legacy.h"
#include "ui/controls/privacy/KVTUserDataRightsConsentPopups.h"

namespace Engine {
class Object;
class World;
}  // namespace Engine

namespace Rummy::App {

// The maker's legal site (an https address): the consent popups' links open
// its "/terms-of-service.html" and "/privacy.html"; unset, they open the
// pages Settings opens.
inline constexpr std::string_view kLegalSiteSetting = "LegalSiteUrl";

KVT::Common::KVTUserDataRightsConsentHandler::PopupFactory MakeConsentPopupFactory(
    Engine::World& world, Engine::Object& canvasObject,
    const KVT::Common::KVTUserDataRightsLazyLoadingDefinitions& definitions,
    KVT::UI::KVTConsentPopupServices services);

// The older consent flow's popups, each from its template
// "ui/consent/legacy/<kind>_Legacy<Portrait|Landscape|Tablet>" under the
// parent; none (logged) when the template does not load.
KVT::Common::KVTUserDataRightsConsentHandler_Legacy::PopupFactory MakeLegacyConsentPopupFactory(
    Engine::World& world, Engine::Object& parentObject, KVT::UI::KVTConsentPopupServices services);

// The older flow's backdrop: the backgrounds bundle's "img_bg_greenfelt.jpg"
// as a picture of the given name, and its release with everything loaded
// from the bundle.
std::shared_ptr<Engine::Texture> LoadLegacyConsentBackground(const char* imageName,
                                                             const char* textureName);
void UnloadLegacyConsentBackground();

}  // namespace Rummy::App
