#pragma once
// The souvenir tokens' sound hooks by name, as the app's hook data names
// them. The land and flip hooks are lists: the landing sound rises with every
// token found (up to the last entry), the flip sound is drawn at random.
#include <string>
#include <vector>

namespace KVT::Events::TravelSouvenir {

struct KVTTravelSouvenirAudioHooks {
    std::string travelSouvenirTokenReveal = "travelSouvenirTokenReveal";
    std::string travelSouvenirTokenPop = "travelSouvenirTokenPop";
    std::string travelSouvenirTokenMove = "travelSouvenirTokenMove";
    std::vector<std::string> travelSouvenirTokenLand{
        "travelSouvenirTokenLand1", "travelSouvenirTokenLand2", "travelSouvenirTokenLand3"};
    std::vector<std::string> travelSouvenirTokenFlip{"travelSouvenirTokenFlip"};
    std::string travelSouvenirFinalTokenReveal = "travelSouvenirFinalTokenReveal";
    std::string travelSouvenirFinalTokenPop = "travelSouvenirFinalTokenPop";
    std::string travelSouvenirFinalTokenSparkle = "travelSouvenirFinalTokenSparkle";
    std::string travelSouvenirFinalTokenMove = "travelSouvenirFinalTokenMove";
    std::string travelSouvenirFinalTokenLand = "travelSouvenirFinalTokenLand";
    std::string travelSouvenirEventObjectiveHeaderIntroIn =
        "travelSouvenirEventObjectiveHeaderIntroIn";
    std::string travelSouvenirEventObjectiveHeaderIntroUp =
        "travelSouvenirEventObjectiveHeaderIntroUp";
};

}  // namespace KVT::Events::TravelSouvenir
