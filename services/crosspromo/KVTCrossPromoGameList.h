#pragma once
// The maker's other apps, for the installed-game check the analytics
// manager runs once per start, and the number-puzzle app's titles. The table
// is data (assets/crosspromo/KVTCrossPromoGameList.json), read on first use
// from the file the host names; a missing or unreadable file gives an empty
// table and a log line.
#include <filesystem>
#include <string>
#include <vector>

#include "services/crosspromo/KVTCrossPromoBuildContext.h"

namespace KVT::CrossPromotion {

class KVTCrossPromoGameList {
public:
    struct KVTCrossPromoGameData {
        std::string appName;
        std::string androidPackageName;
        std::string iOSBundleIdentifier;
        std::string iOSAppUrl;
        std::string iOSPaidBundleIdentifier;
        bool MatchesIdentifier(const std::string& identifier, bool android) const;
    };

    // The table's file; the next use reads it again.
    static void SetSourceFile(std::filesystem::path file);
    static const std::vector<KVTCrossPromoGameData>& allGames();
    // The number-puzzle app as the alternative title needs it (empty fields
    // without a table).
    static const KVTCrossPromoAlternativeTitle& numberPuzzleTitle();
    // The ad param (and stored key) of the alternative-title switch.
    static const std::string& alternativeTitleSwitchKey();
    // Logs "InstalledGameCheck" with "parameter_<app name>" = "Yes" for every
    // other installed app of the table, or "parameter_nogames" = "Yes".
    static void SendInstalledGameCheckEvent(const std::string& ownPackageId);

private:
    static void Initialize();
};

}  // namespace KVT::CrossPromotion
