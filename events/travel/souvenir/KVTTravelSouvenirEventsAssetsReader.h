#pragma once
// Reads the souvenir kind's authored data (JSON) into its manager: the
// configuration (refresh hour, the blocked levels of every event, the goal
// that finds tokens, the token animation), the 53 weeks' definitions with
// their souvenir pictures, and the token-card schedule (each week's cards on
// every deal of that week). Entries that do not parse are left out with a
// log line; the rest loads. False when a document is not a JSON object.
#include <string>

namespace KVT::Events::TravelSouvenir {

class KVTTravelSouvenirEventsManager;
struct KVTTravelSouvenirScrapbookAnimationConfig;

struct KVTTravelSouvenirEventsAssetsReader {
    static bool ReadConfiguration(const std::string& text, KVTTravelSouvenirEventsManager& manager);
    static bool ReadDefinitions(const std::string& text, KVTTravelSouvenirEventsManager& manager);
    // After the configuration: its goal id and level count shape the deals.
    static bool ReadSchedule(const std::string& text, KVTTravelSouvenirEventsManager& manager);
    // The scrapbook's timings, colours and grow curves; a value missing or
    // of the wrong kind keeps its default, a curve key that is not a list of
    // 2 or 4 numbers is left out.
    static bool ReadScrapbookAnimationConfig(const std::string& text,
                                             KVTTravelSouvenirScrapbookAnimationConfig& config);
};

}  // namespace KVT::Events::TravelSouvenir
