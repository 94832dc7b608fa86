/*
 * Looks the title up on each call and sets the label's text once, so a language change needs
 * another call.
 */
#include "content/localization/AppNameStringFormatter.h"

#include "content/localization/KVTLocalization.h"
#include "engine/ui/Label.h"
#include "foundations/extensions/StringExtensions.h"

namespace KVT::Content {

void AppNameStringFormatter::SetFormatedString(Engine::UI::Label& label, std::string_view format) {
    label.SetText(Extensions::SafeFormat(format, KVTLocalization::Get(LocKey::Game::APPTITLE)));
}

}  // namespace KVT::Content
