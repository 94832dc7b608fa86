#pragma once
// Fills the app's name, in the current language, into a label's format text
// at placeholder {0}. A format that does not fit is reported and shown as it is.
#include <string_view>

namespace Engine::UI {
class Label;
}

namespace KVT::Content {

class AppNameStringFormatter {
public:
    static void SetFormatedString(Engine::UI::Label& label, std::string_view format);
    static void SetFormatedStringWithAppName(Engine::UI::Label& label, std::string_view format) {
        SetFormatedString(label, format);
    }
};

}  // namespace KVT::Content
