/*
 * Turns JSON text into house-ad and banner records, writes house-ad records back as JSON text and
 * loads the banners' pictures. Both parsers take the same path: they parse without exceptions,
 * refuse a wrong root with an error, then walk the lists, where a bad item or text member costs a
 * warning and not the whole document. Banner parsing fills in file names only, so
 * LoadInternalBannerAdImages has to run on its result before a banner has a picture. Nothing is
 * kept between calls; results, errors and warnings all go to the caller.
 */
#include "services/ads/KVTInternalAdsConfigs.h"

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

#include "services/ads/KVTInternalBannerAdDefinition.h"

#include <nlohmann/json.hpp>

namespace KVT::Common {

namespace {

// Member order is kept: the records' texts list the ad's fields first.
using Json = nlohmann::ordered_json;

Json ToJson(const KVTInternalAd& ad) {
    return Json{{"creative", ad.creative},
                {"lcreative", ad.lcreative},
                {"creativeTablet", ad.creativeTablet},
                {"lcreativeTablet", ad.lcreativeTablet},
                {"clickurl", ad.clickurl},
                {"altclickurl", ad.altclickurl}};
}

// Chosen by overload when RecordText is given a video config, which lets both kinds of ad share
// one template.
Json ToJson(const KVTInternalRewardedVideoAd& ad) {
    return Json{{"creative", ad.creative}, {"clickurl", ad.clickurl}};
}

// The ad's members and then the two links, written by the JSON writer so a
// link with quotes or backslashes stays one well-formed text.
template <typename Config>
std::string RecordText(const Config& config) {
    // The empty text also tells ListText to leave the record out.
    if (!config.adBaseData) return {};
    Json record = ToJson(*config.adBaseData);
    record["kochavaurl"] = config.kochavaurl;
    record["impurl"] = config.impressionUrl;
    // dump() throws when a string is not valid UTF-8, so fields filled in by hand must hold UTF-8
    // text.
    return record.dump();
}

template <typename Config>
std::string ListText(const std::vector<Config>& configs, const char* member) {
    // Only a config without records gives the empty text. Records that all lack ad data still give
    // a list, for example {"ads":[]}.
    if (configs.empty()) return {};
    Json list = Json::array();
    // Each record's text is parsed back so that it enters the list as an object; pushing the text
    // itself would store a quoted string.
    for (const auto& c : configs)
        if (const std::string text = RecordText(c); !text.empty())
            list.push_back(Json::parse(text));
    return Json{{member, std::move(list)}}.dump();
}

// Holds a reference to the caller's warnings, so a Reader must not outlive that vector.
struct Reader {
    std::vector<std::string>& warnings;
    // An absent key leaves `out` as it was, without a warning. Any other kind than a string, null
    // included, also leaves it but adds a line such as "ads[0].clickurl is not a text".
    void Text(const Json& object, const char* key, std::string& out, const std::string& where) {
        const auto it = object.find(key);
        if (it == object.end()) return;
        if (it->is_string())
            out = it->get<std::string>();
        else
            warnings.push_back(where + "." + key + " is not a text");
    }
};

}  // namespace

std::string KVTInternalImageAdsConfig::ToJSONString() const {
    return RecordText(*this);
}

std::string KVTInternalVideoAdsConfig::ToJSONString() const {
    return RecordText(*this);
}

std::string KVTInternalAdsConfigs::ToImageAdsJSONString() const {
    return ListText(ads, "ads");
}

// The list is written as "videos", while Parse reads it from "videoAds", so this text is not input
// for Parse.
std::string KVTInternalAdsConfigs::ToVideoAdsJSONString() const {
    return ListText(videoAds, "videos");
}

// `error` is set only when nothing is returned, and warnings are appended to what the vector
// already holds, so a caller who reuses either must clear it first.
std::optional<KVTInternalAdsConfigs> KVTInternalAdsConfigs::Parse(
    std::string_view json, std::string& error, std::vector<std::string>& warnings) {
    // With exceptions off, malformed text comes back as a discarded value, which the next check
    // turns into the error.
    const Json doc = Json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the house-ad data is not a JSON object";
        return std::nullopt;
    }
    KVTInternalAdsConfigs out;
    Reader read{warnings};
    read.Text(doc, "internalAdsImageDirectory", out.internalAdsImageDirectory, "house ads");
    read.Text(doc, "internalAdsVideoDirectory", out.internalAdsVideoDirectory, "house ads");
    // Walks one list of the document and hands each object in it to `each`. A missing list is
    // accepted silently and leaves no records.
    const auto records = [&](const char* key, auto each) {
        const auto it = doc.find(key);
        if (it == doc.end()) return;
        if (!it->is_array()) {
            warnings.push_back(std::string("house ads.") + key + " is not a list");
            return;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json& item = (*it)[i];
            // The index is the position in the document, not in the result: if ads[1] is skipped,
            // the next record is still reported as ads[2] though it is stored second.
            const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
            if (!item.is_object()) {
                warnings.push_back(where + " is not an object");
                continue;
            }
            each(item, where);
        }
    };
    records("ads", [&](const Json& item, const std::string& where) {
        KVTInternalImageAdsConfig c;
        read.Text(item, "appName", c.appName, where);
        read.Text(item, "kochavaurl", c.kochavaurl, where);
        read.Text(item, "impressionUrl", c.impressionUrl, where);
        // A record whose adBaseData is missing or not an object is still added, only without ad
        // data, and ToImageAdsJSONString then passes over it.
        if (const auto base = item.find("adBaseData"); base != item.end() && base->is_object()) {
            KVTInternalAd ad;
            // The pairs point into the local `ad`, so every field has to be read before `ad` is
            // moved into the record below.
            for (auto [key, field] :
                 {std::pair{"creative", &ad.creative}, std::pair{"lcreative", &ad.lcreative},
                  std::pair{"creativeTablet", &ad.creativeTablet},
                  std::pair{"lcreativeTablet", &ad.lcreativeTablet},
                  std::pair{"clickurl", &ad.clickurl}, std::pair{"altclickurl", &ad.altclickurl}})
                read.Text(*base, key, *field, where + ".adBaseData");
            c.adBaseData = std::move(ad);
        }
        out.ads.push_back(std::move(c));
    });
    records("videoAds", [&](const Json& item, const std::string& where) {
        KVTInternalVideoAdsConfig c;
        read.Text(item, "appName", c.appName, where);
        read.Text(item, "kochavaurl", c.kochavaurl, where);
        read.Text(item, "impressionUrl", c.impressionUrl, where);
        if (const auto base = item.find("adBaseData"); base != item.end() && base->is_object()) {
            KVTInternalRewardedVideoAd ad;
            read.Text(*base, "creative", ad.creative, where + ".adBaseData");
            read.Text(*base, "clickurl", ad.clickurl, where + ".adBaseData");
            c.adBaseData = std::move(ad);
        }
        out.videoAds.push_back(std::move(c));
    });
    return out;
}

std::optional<std::vector<KVTInternalBannerAdDefinition>> ParseInternalBannerAdDefinitions(
    std::string_view json, std::string& error, std::vector<std::string>& warnings) {
    const Json doc = Json::parse(json, nullptr, false);
    const auto banners = doc.is_object() ? doc.find("banners") : doc.end();
    // The order of these tests matters: `banners` may be the end iterator, and it must not be
    // dereferenced before that is ruled out. An empty list passes and gives an empty result, not
    // an error.
    if (doc.is_discarded() || !doc.is_object() || banners == doc.end() || !banners->is_array()) {
        error = "the banner data is not a JSON object with a list of banners";
        return std::nullopt;
    }
    Reader read{warnings};
    std::vector<KVTInternalBannerAdDefinition> out;
    for (std::size_t i = 0; i < banners->size(); ++i) {
        const Json& item = (*banners)[i];
        const std::string where = "banners[" + std::to_string(i) + "]";
        if (!item.is_object()) {
            warnings.push_back(where + " is not an object");
            continue;
        }
        KVTInternalBannerAdDefinition d;
        for (auto [key, field] : {std::pair{"name", &d.name}, std::pair{"image", &d.imageName},
                                  std::pair{"iosClickUrl", &d.iosClickUrl},
                                  std::pair{"iosAttributionLink", &d.iosAttributionLink},
                                  std::pair{"androidClickUrl", &d.androidClickUrl},
                                  std::pair{"androidAttributionLink", &d.androidAttributionLink},
                                  std::pair{"amazonClickUrl", &d.amazonClickUrl},
                                  std::pair{"amazonAttributionLink", &d.amazonAttributionLink}})
            read.Text(item, key, *field, where);
        out.push_back(std::move(d));
    }
    return out;
}

// With folder "Banners" and imageName "a.png" the path asked for is "Banners/a.png". A failure is
// reported by the banner's name, not by its file, and is appended to `missing`.
void LoadInternalBannerAdImages(std::vector<KVTInternalBannerAdDefinition>& banners,
                                Engine::Resources& resources, const std::string& folder,
                                std::vector<std::string>& missing) {
    for (auto& banner : banners) {
        // Dropping the old picture first means that a repeated load which fails does not leave the
        // earlier picture in place.
        banner.image.reset();
        // A banner without a file name skips the load, which would otherwise ask for the bare
        // folder path, and counts as missing.
        auto texture = banner.imageName.empty()
                           ? nullptr
                           : resources.Load<Engine::Texture>(folder + "/" + banner.imageName);
        if (texture)
            banner.image = Engine::Sprite::FromTexture(texture);
        else
            missing.push_back(banner.name);
    }
}

}  // namespace KVT::Common
