/*
 * Reads button styles from JSON and looks them up by colour and device. ReadValue fills one style
 * from one object, DescribeFields binds the phone and tablet arrays to their keys, and
 * styleForColor picks from them. Keys that are absent leave the style's current value alone.
 */
#include "ui/controls/messagebox/KVTMessageBoxButtonStyleData.h"

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace KVT::UI {

void ReadValue(const nlohmann::json& j, KVTMessageBoxButtonStyle& out,
               Engine::FieldReadContext& c) {
    if (!j.is_object()) c.Fail("a button style is an object");
    if (auto it = j.find("sprite"); it != j.end()) {
        Engine::FieldReadContext::Scope s(c, "sprite");
        // A missing picture leaves the button as its template draws it rather
        // than failing every message box.
        out.sprite.reset();
        // A null sprite asks for the template look and is not logged, unlike a path with no file
        // behind it.
        if (!it->is_null()) {
            std::string path;
            Engine::ReadValue(*it, path, c);
            auto& resources = c.GetResources();
            if (resources.Exists(path))
                out.sprite = resources.Load<Engine::Texture>(path);
            else
                Common::KVTLogger::LogWarningFormat("Message box button picture \"{0}\" is missing",
                                                    path);
        }
    }
    if (auto it = j.find("textColor"); it != j.end()) {
        Engine::FieldReadContext::Scope s(c, "textColor");
        Engine::ReadValue(*it, out.textColor, c);
    }
    if (auto it = j.find("textMaterial"); it != j.end()) {
        Engine::FieldReadContext::Scope s(c, "textMaterial");
        Engine::ReadValue(*it, out.textMaterial, c);
    }
}

void KVTMessageBoxButtonStyleData::DescribeFields(
    Engine::FieldTable<KVTMessageBoxButtonStyleData>& t) {
    t.Field("phoneStyles", &KVTMessageBoxButtonStyleData::phoneStyles)
        .Field("tabletStyles", &KVTMessageBoxButtonStyleData::tabletStyles);
}

void KVTMessageBoxButtonStyleData::Initialize() {
    phoneStyles.assign(COLOR_COUNT, {});
    tabletStyles.assign(COLOR_COUNT, {});
}

const KVTMessageBoxButtonStyle* KVTMessageBoxButtonStyleData::styleForColor(int color,
                                                                            bool tablet) const {
    const auto& styles = tablet ? tabletStyles : phoneStyles;
    // The bound is the array's own length, because loaded data may hold a different number of
    // slots than COLOR_COUNT. After Initialize there are 5, so 4 gives a style while 5 and -1 give
    // null.
    if (color < 0 || static_cast<std::size_t>(color) >= styles.size()) return nullptr;
    // The pointer goes into the vector, so it must not be kept once the array is reassigned or
    // resized.
    return &styles[static_cast<std::size_t>(color)];
}

}  // namespace KVT::UI
