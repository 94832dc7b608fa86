#pragma once
// The data of the app's own (house) ads, which the sponsored-ad manager shows
// in place of interstitials: image ads (a picture per device and orientation
// with where a press leads) and video ads, each with the attribution and
// impression links of its app, and the folders their pictures and videos
// are found in. Read from a JSON document of the assets.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KVT::Common {

struct KVTInternalAd {
    std::string creative;
    std::string lcreative;
    std::string creativeTablet;
    std::string lcreativeTablet;
    std::string clickurl;
    std::string altclickurl;
};

struct KVTInternalRewardedVideoAd {
    std::string creative;
    std::string clickurl;
};

struct KVTInternalImageAdsConfig {
    std::string appName;
    std::optional<KVTInternalAd> adBaseData;
    std::string kochavaurl;
    std::string impressionUrl;
    // The record's JSON object ("kochavaurl" and "impurl" after the ad's own
    // members), or the empty text without ad data.
    std::string ToJSONString() const;
};

struct KVTInternalVideoAdsConfig {
    std::string appName;
    std::optional<KVTInternalRewardedVideoAd> adBaseData;
    std::string kochavaurl;
    std::string impressionUrl;
    std::string ToJSONString() const;
};

struct KVTInternalAdsConfigs {
    std::string internalAdsImageDirectory = "KVT/InternalAds/Images";
    std::string internalAdsVideoDirectory = "KVT/InternalAds/Videos";
    std::vector<KVTInternalImageAdsConfig> ads;
    std::vector<KVTInternalVideoAdsConfig> videoAds;

    // {"ads":[...]} and {"videos":[...]} over the records with ad data; the
    // empty text without records.
    std::string ToImageAdsJSONString() const;
    std::string ToVideoAdsJSONString() const;

    // The document's records; a member of the wrong kind keeps its default
    // and is named in `warnings`. None when the text is no JSON object.
    static std::optional<KVTInternalAdsConfigs> Parse(std::string_view json, std::string& error,
                                                      std::vector<std::string>& warnings);
};

}  // namespace KVT::Common
