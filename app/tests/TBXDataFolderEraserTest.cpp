#include "app/TBXDataFolderEraser.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace {

std::set<std::string> Entries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(e.path(), folder).string());
    return names;
}

}  // namespace

// Every kind of file a run leaves goes, in the folder and below it; the kept
// names stay only in the folder itself; a link goes without what it points at;
// the folders left empty go too (a fresh folder has none).
TEST(DataFolderEraser, EveryFileGoesButTheKeptOnesAndNothingOutsideIsReached) {
    const fs::path root =
        fs::temp_directory_path() / ("rummy-eraser-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path folder = root / "data", outside = root / "outside.txt";
    fs::create_directories(folder / "xpromo" / "images");
    std::ofstream(outside) << "not the app's";
    for (const char* name :
         {"app-configuration.txt", "engine-preferences.txt", "notifications.json", "rummy.lock",
          "CardAtlas.png", "CardAtlas.dat",
          // what goes
          "analytics.log", "analytics.log.1", "crash_reports.log", "crash_reports.log.1",
          "KVTPlayerPrefsA.txt", "KVTPlayerPrefsA.txt.tmp", "notifications.json.damaged",
          "firebase_installation_id", "qvx_global_id", "xpromo/images/promo.png",
          "xpromo/rummy.lock", "xpromo/app-configuration.txt"})
        std::ofstream(folder / name) << "x";
    fs::create_symlink(outside, folder / "linked.txt");

    EXPECT_TRUE(KVT::Common::EraseDataFolderFiles(folder).empty());
    EXPECT_EQ(Entries(folder),
              (std::set<std::string>{"app-configuration.txt", "engine-preferences.txt",
                                     "notifications.json", "rummy.lock", "CardAtlas.png",
                                     "CardAtlas.dat"}))
        << "a file or an emptied folder was left";
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(KVT::Common::EraseDataFolderFiles(root / "missing").empty());
    fs::remove_all(root);
}
