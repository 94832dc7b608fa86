// The desktop's stable ids: made once, kept private in the data folder, the
// same at the next start; a damaged file gets a new id.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/KVTDesktopStableId.h"

namespace {

namespace fs = std::filesystem;

TEST(DesktopStableId, MadeOnceKeptPrivateAndRemadeWhenDamaged) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-stable-id-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "id";
    const std::string first = KVT::Platform::ReadOrMakeDesktopStableId(file);
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(KVT::Platform::ReadOrMakeDesktopStableId(file), first);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777u, 0600u);
    std::ofstream(file, std::ios::trunc) << "not an id";
    const std::string remade = KVT::Platform::ReadOrMakeDesktopStableId(file);
    EXPECT_EQ(remade.size(), 36u);
    EXPECT_NE(remade, first);
    EXPECT_EQ(KVT::Platform::ReadOrMakeDesktopStableId(file), remade);
    fs::remove_all(folder);
}

}  // namespace
