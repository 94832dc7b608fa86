#pragma once
// Launch URLs the app was opened with: their validity, their query, and the
// signed multi restore of support links ("mrst" with its check "mrsth"). The
// check is the MD5 of the data followed by a salt that is a setting of the
// app's configuration ("MultiRestoreSalt"), never in the code or the logs.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace KVT::Common {

namespace KVTLaunchLinks {

// The setting that holds the salt of the check (15 lower-case hex characters).
static constexpr std::string_view MULTI_RESTORE_DATA_MD5_SALT = "MultiRestoreSalt";
// One pair of a multi restore: a key of word characters and a decimal number
// (the parser below finds the matches of this pattern, left to right).
static constexpr std::string_view MULTI_RESTORE_DATA_REGEX_FORMAT = "(\\w{1,}):(\\d+)";

// A scheme starting with a letter or digit, then "://launch" or "://parameters".
bool IsValidLaunchUrl(std::string_view url);
// The query's pairs, percent escapes decoded ('+' kept), names lower-cased (they match without
// regard to case); a repeated name keeps its first value.
std::map<std::string, std::string, std::less<>> QueryParameters(std::string_view url);

// The pairs "key:number" of a multi restore whose check matches, in a
// dictionary (a repeated key keeps its first value, logged); none when the
// check does not match (logged with the data and the check given).
std::optional<std::map<std::string, std::string, std::less<>>> ParseMultiRestore(
    std::string data, std::string_view hash, std::string_view salt);

}  // namespace KVTLaunchLinks

}  // namespace KVT::Common
