#pragma once
// The first-launch consent popups on the loading screen's canvas: the
// consent flow's popup factory, which builds each popup from its template
// (or, when the template does not load, a bare popup that shows its built-in
// layout) and hands the flow a handle that outlives the popup safely.
#include <string_view>

#include "services/privacy/KVTUserDataRightsConsentHandler.h"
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

}  // namespace Rummy::App
