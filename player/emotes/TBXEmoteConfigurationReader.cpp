/*
 * Turns a JSON document into an emote configuration, or into one error text that names the file
 * and the JSON path. Read works on a copy of the caller's configuration and moves it back as its
 * last step, so an error at any earlier point changes nothing. Page lists go through ReadPages,
 * which hands the two button lists of a page to ReadButtons. Throughout, an empty string means
 * success, and the first error found ends the reading. The banter configuration must already be in
 * the configuration passed in, because text buttons are checked against it.
 */
#include "player/emotes/TBXEmoteConfigurationReader.h"

#include <array>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "player/emotes/TBXBanterConfigurationReader.h"
#include "player/emotes/TBXEmoteConfiguration.h"

namespace TBX::Emotes {

namespace {
using nlohmann::json;
using R = TBXBanterConfigurationReader;

// The position in this list is the number EasingIndex returns, so the order is part of the
// contract: a name inserted in the middle would shift the number of those after it. Raising the
// size without adding a name would leave an empty entry that matches an empty name.
constexpr std::array<std::string_view, 25> kEasings = {
    "Linear",     "BackIn",       "BackOut",   "BackInOut",  "CubeIn",
    "CubeOut",    "CubeInOut",    "ElasticIn", "ElasticOut", "ElasticInOut",
    "ExpoIn",     "ExpoOut",      "ExpoInOut", "QuadIn",     "QuadOut",
    "QuadInOut",  "SineIn",       "SineOut",   "SineInOut",  "IOSEaseIn",
    "IOSEaseOut", "IOSEaseInOut", "QuarticIn", "QuarticOut", "QuarticInOut"};

// Reads one id list of a page. An absent key is no error and leaves out as it was; a list that is
// present replaces out entirely, even when it is empty. With textButtons set, the ids are player
// triggers checked through banter, and a null banter refuses them; otherwise they are image emote
// ids and banter is not looked at.
std::string ReadButtons(const json& page, const char* key, const std::string& path,
                        std::vector<TBXEmoteButtonConfig>& out, bool textButtons,
                        const TBXEmoteTextBanterConfiguration* banter) {
    const auto it = page.find(key);
    if (it == page.end()) return {};
    const std::string p = path + "/" + key;
    if (!it->is_array()) return p + ": expected a list of ids";
    // Collected apart from out, so a bad entry late in the list does not leave half a list behind.
    std::vector<TBXEmoteButtonConfig> buttons;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const std::string bp = p + "/" + std::to_string(i);
        if (!(*it)[i].is_number_integer()) return bp + ": expected an id";
        // Read as 64 bits so the range can be tested before narrowing: 3000000000 is refused here,
        // where a bare cast to 32 bits would turn it into -1294967296.
        const auto id = (*it)[i].get<std::int64_t>();
        if (id < INT32_MIN || id > INT32_MAX) return bp + ": id out of range";
        const auto id32 = static_cast<std::int32_t>(id);
        if (textButtons) {
            if (banter == nullptr || !banter->IsValidReplyTriggerId(
                                         TBXEmoteTextBanterConfiguration::GetReplyTriggerId(id32)))
                return bp + ": " + std::to_string(id) + " is no player trigger";
        } else if (!TBXEmoteConfigurationReader::IsImageEmoteId(id32)) {
            return bp + ": unknown emote id " + std::to_string(id);
        }
        buttons.push_back({id32, false, -1});
    }
    out = std::move(buttons);
    return {};
}

}  // namespace

// Two closed ranges with one gap: 1000 to 1023 without 1011, and 1100 to 1107. So 1010 and 1107
// pass, while 1011, 1024 and 1108 do not. Both image buttons and definitions are held to this
// test, so a new id has to be admitted here before a document can use it.
bool TBXEmoteConfigurationReader::IsImageEmoteId(std::int32_t id) {
    return (id >= 1000 && id <= 1023 && id != 1011) || (id >= 1100 && id <= 1107);
}

bool TBXEmoteConfigurationReader::IsEasingName(std::string_view name) {
    return EasingIndex(name) >= 0;
}

// Exact, case-sensitive search: "CubeIn" gives 4, "cubein" gives -1.
int TBXEmoteConfigurationReader::EasingIndex(std::string_view name) {
    for (std::size_t i = 0; i < kEasings.size(); ++i) {
        if (kEasings[i] == name) return static_cast<int>(i);
    }
    return -1;
}

// Parses into out directly. If a page fails, out holds the pages before it, which is why Read
// passes a local list and moves it on after success. A value that is not an array is refused
// before out is touched.
std::string TBXEmoteConfigurationReader::ReadPages(const json& pages, const std::string& at,
                                                   const TBXEmoteTextBanterConfiguration* banter,
                                                   std::vector<TBXEmoteButtonPage>& out) {
    if (!pages.is_array()) return at + ": expected a list of pages";
    out.clear();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const json& p = pages[i];
        const std::string path = at + "/" + std::to_string(i);
        if (!p.is_object()) return path + ": expected a page object";
        TBXEmoteButtonPage page;
        if (const auto s = p.find("spacingType"); s != p.end()) {
            // A value that is not a string becomes empty text, which matches no name below and so
            // ends in the same error as a misspelt one. Without the key the page keeps its default
            // spacing.
            const std::string v = s->is_string() ? s->get<std::string>() : "";
            if (v == "EvenlySpaced") {
                page.spacingType = TBXEmoteButtonPageSpacing::EvenlySpaced;
            } else if (v == "LeftAligned") {
                page.spacingType = TBXEmoteButtonPageSpacing::LeftAligned;
            } else if (v == "RightAligned") {
                page.spacingType = TBXEmoteButtonPageSpacing::RightAligned;
            } else {
                return path + "/spacingType: expected EvenlySpaced, LeftAligned or RightAligned";
            }
        }
        // Both calls run while the list is built, before the loop looks at the first result. If
        // both lists are wrong, the error for buttonConfigs is the one reported.
        for (std::string e :
             {ReadButtons(p, "buttonConfigs", path, page.buttonConfigs, false, nullptr),
              ReadButtons(p, "textButtonConfigs", path, page.textButtonConfigs, true, banter)}) {
            if (!e.empty()) return e;
        }
        out.push_back(std::move(page));
    }
    return {};
}

std::string TBXEmoteConfigurationReader::Read(const json& doc, std::string_view fileName,
                                              TBXEmoteConfiguration& config,
                                              const std::string& audioFolder) {
    const std::string file(fileName);
    auto fail = [&file](const std::string& e) { return file + ": " + e; };
    if (!doc.is_object()) return fail("/: expected an object");
    // The copy takes the changes from here on. It also carries over the settings the document does
    // not touch, among them the banter configuration used for the pages.
    TBXEmoteConfiguration c = config;
    // The reads in this list all run before the first result is tested, so later fields may be
    // filled although an earlier one failed. That is harmless because they land in the copy, which
    // an error throws away.
    for (std::string e :
         {R::ReadFloat(doc, "defaultEmoteShowDuration", "", c.defaultEmoteShowDuration),
          R::ReadInt(doc, "appUserPlayerIndex", "", c.appUserPlayerIndex),
          R::ReadFloat(doc, "endInterpolatePosition", "", c.endInterpolatePosition),
          R::ReadFloat(doc, "startInterpolatePosition", "", c.startInterpolatePosition),
          R::ReadFloat(doc, "emoteButtonHideTweenDuration", "", c.emoteButtonHideTweenDuration),
          R::ReadFloat(doc, "hideTweenTotalDuration", "", c.hideTweenTotalDuration),
          R::ReadFloat(doc, "emoteButtonRevealTweenDuration", "", c.emoteButtonRevealTweenDuration),
          R::ReadFloat(doc, "revealTweenTotalDuration", "", c.revealTweenTotalDuration),
          R::ReadFloat(doc, "startRevealTweenDelayAfterHideTween", "",
                       c.startRevealTweenDelayAfterHideTween)}) {
        if (!e.empty()) return fail(e);
    }
    // Durations and the delay may be zero but not negative. The test looks at the copy, whatever
    // put the value there. The two interpolate positions and the player index are left out, so
    // they may be negative.
    for (auto [key, value] :
         {std::pair{"defaultEmoteShowDuration", c.defaultEmoteShowDuration},
          {"emoteButtonHideTweenDuration", c.emoteButtonHideTweenDuration},
          {"hideTweenTotalDuration", c.hideTweenTotalDuration},
          {"emoteButtonRevealTweenDuration", c.emoteButtonRevealTweenDuration},
          {"revealTweenTotalDuration", c.revealTweenTotalDuration},
          {"startRevealTweenDelayAfterHideTween", c.startRevealTweenDelayAfterHideTween}}) {
        if (value < 0.0f) return fail(std::string("/") + key + ": must not be negative");
    }
    for (auto [key, target] : {std::pair{"hideTweenEasing", &c.hideTweenEasing},
                               {"revealTweenEasing", &c.revealTweenEasing}}) {
        const auto it = doc.find(key);
        if (it == doc.end()) continue;
        if (!it->is_string() || !IsEasingName(it->get<std::string>()))
            return fail(std::string("/") + key + ": expected an easing name");
        *target = it->get<std::string>();
    }
    // A "pages" key replaces the whole list instead of merging with it; without the key the
    // earlier pages stay. The same holds for "definitions" below.
    if (const auto pages = doc.find("pages"); pages != doc.end()) {
        std::vector<TBXEmoteButtonPage> read;
        if (std::string e = ReadPages(*pages, "/pages", c.banterConfiguration.get(), read);
            !e.empty())
            return fail(e);
        c.pages = std::move(read);
    }
    if (const auto defs = doc.find("definitions"); defs != doc.end()) {
        if (!defs->is_array()) return fail("/definitions: expected a list");
        c.definitions.clear();
        for (std::size_t i = 0; i < defs->size(); ++i) {
            const json& d = (*defs)[i];
            const std::string path = "/definitions/" + std::to_string(i);
            if (!d.is_object() || !d.contains("id")) return fail(path + ": expected an id");
            TBXEmoteDefinition def;
            if (std::string e = R::ReadInt(d, "id", path, def._uniqueId); !e.empty())
                return fail(e);
            // ReadInt has checked only the form of the number; this ties the definition to the
            // same id set as the buttons.
            if (!IsImageEmoteId(def.UniqueId()))
                return fail(path + "/id: unknown emote id " + std::to_string(def.UniqueId()));
            for (auto [key, target] : {std::pair{"isPremiumOption", &def._isPremiumOption},
                                       {"usesCelebrationEffect", &def.usesCelebrationEffect}}) {
                const auto it = d.find(key);
                if (it == d.end()) continue;
                if (!it->is_boolean()) return fail(path + "/" + key + ": expected true or false");
                *target = it->get<bool>();
            }
            if (const auto n = d.find("name"); n != d.end()) {
                if (!n->is_string()) return fail(path + "/name: expected a text");
                def.name = n->get<std::string>();
            }
            for (auto [key, target] :
                 {std::pair{"bundleName", &def.assetBundleName},
                  {"resourceName", &def.resourceName},
                  {"modernEmoteAssetBundleName", &def.modernEmoteAssetBundleName}}) {
                const auto it = d.find(key);
                if (it == d.end()) continue;
                if (!it->is_string()) return fail(path + "/" + key + ": expected a text");
                *target = it->get<std::string>();
            }
            // A clip file inside the audio folder.
            auto clip = [&](const json& v, const std::string& at, std::string& out) {
                if (!v.is_string()) return at + ": expected a clip file";
                const std::string clipFile = v.get<std::string>();
                // Empty text means no clip. It is accepted and clears the target, ahead of the
                // path tests.
                if (clipFile.empty()) {
                    out.clear();
                    return std::string{};
                }
                const std::filesystem::path p(clipFile);
                // Joining a path with a root name of its own to audioFolder could drop the folder,
                // so such paths are refused. On Windows "C:hit.ogg" is not absolute yet names a
                // drive, hence the second test.
                bool inside = !p.is_absolute() && !p.has_root_name();
                // Compares whole path parts: "a/../b.ogg" is refused although it would end up
                // inside, while "hi..ogg" passes because its dots are part of a name.
                for (const auto& part : p) inside = inside && part != "..";
                if (!inside) return at + ": the clip file is not inside the audio folder";
                // With audioFolder "audio", "hit.ogg" is stored as audio and hit.ogg joined by the
                // platform's separator. With no folder given the text is stored as written.
                out = audioFolder.empty() ? clipFile
                                          : (std::filesystem::path(audioFolder) / p).string();
                return std::string{};
            };
            if (const auto a = d.find("audioHookSingle"); a != d.end())
                if (std::string e = clip(*a, path + "/audioHookSingle", def.audioHookSingle);
                    !e.empty())
                    return fail(e);
            if (const auto a = d.find("audioHookArray"); a != d.end()) {
                if (!a->is_array()) return fail(path + "/audioHookArray: expected a list");
                for (std::size_t k = 0; k < a->size(); ++k) {
                    std::string entry;
                    if (std::string e =
                            clip((*a)[k], path + "/audioHookArray/" + std::to_string(k), entry);
                        !e.empty())
                        return fail(e);
                    // Empty entries are dropped, so a list of "a.ogg", "" and "b.ogg" yields two
                    // sounds, and positions in the array need not match those in the document.
                    if (!entry.empty()) def.audioHookArray.push_back(std::move(entry));
                }
            }
            c.definitions.push_back(std::move(def));
        }
    }
    // The one place the caller's configuration changes; nothing after it can fail.
    config = std::move(c);
    return {};
}

}  // namespace TBX::Emotes
