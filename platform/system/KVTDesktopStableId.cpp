#include "platform/system/KVTDesktopStableId.h"

#include <algorithm>
#include <cctype>

#include "platform/crypto/KVTRandomId.h"
#include "platform/log/KVTEngineLog.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Platform {

namespace {

// The form RandomUuid writes: 36 characters of lower-case hex and hyphens.
bool IsStoredId(const std::string& text) {
    return text.size() == 36 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return c == '-' || std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

std::string ReadOrMakeDesktopStableId(const std::filesystem::path& file) {
    // A link, pipe or device in the file's place holds no id of ours: it is
    // set aside with its line and a new id is made.
    SetAsideUnlessRegular(file.string());
    std::string text;
    if (ReadWholeFile(file.string(), text).ok()) {
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.pop_back();
        if (IsStoredId(text)) return text;
    }
    std::string id = RandomUuid();
    if (const auto written = WriteFileAtomically(file.string(), id + "\n"); !written.ok())
        EngineLogWarning("The id file " + file.filename().string() + " cannot be written (" +
                         written.Describe() + "): the id lasts for this run only");
    return id;
}

}  // namespace KVT::Platform
