#pragma once
// The identity family of KVTUtil: the app version text, the user's country
// with the region tests, the device identifiers placed into links, the device
// summary for support requests and crash reports, and attribution links.
// Errors of the plug-in and Android calls reached from here are raised to the
// caller. Main thread only.
#include <optional>
#include <string>
#include <string_view>

namespace KVT::Common::KVTUtil {

// Two-letter codes of the European Union members, the United Kingdom, the
// other European Economic Area and Swiss codes, their overseas territories,
// and Brazil.
inline constexpr std::string_view EU_COUNTRIES =
    "AT,BE,BG,HR,CY,CZ,DK,EE,FI,FR,DE,GR,HU,IE,IT,LV,LT,LU,MT,NL,PL,PT,RO,SK,SI,ES,SE,GB,IC,GF,PF,"
    "GP,MF,MQ,RE,YT,NC,WF,PM,BL,FO,GL,AX,BQ,AW,SX,CW,IM,JE,GG,AI,BM,IO,VG,KY,FK,GI,MS,PN,SH,GS,TC,"
    "IS,LI,NO,AC,TA,SJ,BV,CH,BR";

// The version name of the build, read once; "0.0.0" when missing, empty or "0".
std::string versionFull();

// The event service's country when it is running and has one (unless only
// the locale is asked for), else the plug-in's answer: possibly none or empty.
std::optional<std::string> GetCountryCode(bool argUseLocaleOnly);
// Region tests on the country code cut at its first '-' and upper-cased
// ("fr-FR" is FR); the caller's default for a missing or empty code.
bool IsCountryInEU(bool argUseLocaleOnly, bool argDefaultReturn);
bool IsCountryUS(bool argUseLocaleOnly, bool argDefaultReturn);
// From the locale's country only; false without one.
bool IsCountryJapan();

std::string GetDeviceOSVersion();
// The platform advertising id; "0000-0000-0000-0000" without an analytics
// manager or when the user limits ad tracking.
std::string GetDeviceId();

// Replaces every "[appVersion]", "[appLanguage]", "[deviceRegion]",
// "[deviceOsVersion]", "[treasureDataId]", "[deviceId]" and "[deviceModel]",
// in this order, with the URL encoding of its value.
void ReplaceStringBuilderDataParameters(std::string& originalString);

// Product and version, OS, device, screen, language and event-service lines,
// each ended by a line break.
std::string GetGeneralCustomerSupportInfo();
// "My problem/comment is:" and room to write, then the summary.
std::string GetGeneralCustomerSupportEmailInfo();

// Requests the link (GET, 60 s, the answer ignored), with "device_id=device_id"
// filled in with the advertising id when tracking is allowed; nothing for an
// empty link.
void TriggerAttributionLink(std::string_view argLink);

// Forgets the version text read (for tests).
void ResetVersionCache();

}  // namespace KVT::Common::KVTUtil
