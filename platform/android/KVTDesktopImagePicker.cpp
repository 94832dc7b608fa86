#include "platform/android/KVTDesktopImagePicker.h"

#include <system_error>

namespace KVT::Platform::Android {

namespace {

namespace fs = std::filesystem;

// Only a plain file name may name an output: nothing outside the folder.
bool IsPlainFileName(const std::string& name) {
    const fs::path p(name);
    return !name.empty() && name != "." && name != ".." && !p.has_parent_path() &&
           !p.is_absolute() && p.filename() == p;
}

// A path typed with quotes around it (as a file manager copies it) or a
// dropped "file://" address names the same file.
std::string CleanPath(std::string path) {
    while (!path.empty() && (path.back() == ' ' || path.back() == '\n' || path.back() == '\r'))
        path.pop_back();
    std::size_t start = 0;
    while (start < path.size() && path[start] == ' ') ++start;
    path.erase(0, start);
    if (path.size() >= 2 && (path.front() == '"' || path.front() == '\'') &&
        path.back() == path.front())
        path = path.substr(1, path.size() - 2);
    if (path.starts_with("file://")) path.erase(0, 7);
    return path;
}

}  // namespace

KVTDesktopImagePicker::KVTDesktopImagePicker(fs::path filesFolder, Answers answers,
                                             KVTPictureLimits limits)
    : folder_(std::move(filesFolder)), answers_(std::move(answers)), limits_(limits) {}

void KVTDesktopImagePicker::Show(const std::string& title, std::int32_t maxSize,
                                 const std::string& outputName) {
    if (picking_) Fail(CANCELLED_MESSAGE);
    if (!IsPlainFileName(outputName)) {
        picking_ = true;
        return Fail("The picker was given an unusable output name.");
    }
    picking_ = true;
    maxSize_ = maxSize > 0 ? maxSize : limits_.maxSide;
    outputName_ = outputName;
    if (showDialog_) showDialog_(title);
}

bool KVTDesktopImagePicker::Choose(const std::string& typedPath) {
    if (!picking_) return false;
    const fs::path chosen = CleanPath(typedPath);
    std::string error;
    auto picture = ReadPictureFile(chosen, limits_, &error, maxSize_);
    if (!picture) {
        Fail(error);
        return true;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const fs::path preview = folder_ / outputName_;
    const fs::path source =
        folder_ / (fs::path(outputName_).stem().string() + "_source" + chosen.extension().string());
    if (!WritePngFile(ScaleToFit(std::move(*picture), maxSize_), preview, &error)) {
        Fail(error);
        return true;
    }
    fs::copy_file(chosen, source, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        fs::remove(preview, ec);
        Fail("The picture could not be saved: " + ec.message() + ".");
        return true;
    }
    picking_ = false;
    if (answers_.onSucceeded) answers_.onSucceeded(source.string() + ",-," + preview.string());
    return true;
}

bool KVTDesktopImagePicker::Cancel() {
    if (!picking_) return false;
    Fail(CANCELLED_MESSAGE);
    return true;
}

void KVTDesktopImagePicker::Fail(const std::string& message) {
    picking_ = false;
    if (answers_.onFailed) answers_.onFailed(message);
}

}  // namespace KVT::Platform::Android
