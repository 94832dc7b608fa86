#pragma once
// The device's photo picker: the player picks one of their pictures and gets
// a temporary copy to preview, which its user removes when done. The running
// app registers its picker as the instance; none means no photo can be picked.
#include <filesystem>
#include <string>

namespace KVT::Platform {

enum class KVTPickedImageError { None, Missing, Unreadable, TooLarge, NotAnImage, CopyFailed };

struct KVTPickedImage {
    KVTPickedImageError error = KVTPickedImageError::None;
    std::filesystem::path previewFile;  // the temporary copy; empty on failure
    int width = 0;
    int height = 0;
    bool ok() const { return error == KVTPickedImageError::None; }
};

class KVTIImagePicker {
public:
    virtual ~KVTIImagePicker() = default;
    // name identifies the picture among the player's own.
    virtual KVTPickedImage Pick(const std::string& name) = 0;

    static KVTIImagePicker* Instance() { return instance_; }
    static void SetInstance(KVTIImagePicker* picker) { instance_ = picker; }

private:
    static inline KVTIImagePicker* instance_ = nullptr;
};

}  // namespace KVT::Platform
