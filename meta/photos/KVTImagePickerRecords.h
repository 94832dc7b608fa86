#pragma once
// The plain records of the custom-image pick: how the picture is framed in
// the output (a crop transformation), what a crop needs (the picture, its
// source file and the two framings), and what a pick hands on (the files the
// picker wrote and the loaded picture, shared with every screen that shows it).
#include <memory>
#include <string>

#include "engine/math/Vector2.h"

namespace Engine {
class Texture;
}

namespace KVT::Photos {

// The picture's zoom along each output axis (1: its whole extent), its turn in
// degrees (quarter turns here) and its shift in output units.
struct KVTImagePickerCropTransformation {
    Engine::Vector2 scale{1, 1};
    float rotation = 0;
    Engine::Vector2 offset{0, 0};

    KVTImagePickerCropTransformation() = default;
    KVTImagePickerCropTransformation(Engine::Vector2 argScale, float argRotation,
                                     Engine::Vector2 argOffset)
        : scale(argScale), rotation(argRotation), offset(argOffset) {}
    bool operator==(const KVTImagePickerCropTransformation&) const = default;

    static const KVTImagePickerCropTransformation DEFAULT_TRANSFORMATION;
};

class KVTImagePickerCropParams {
public:
    KVTImagePickerCropParams(std::shared_ptr<const Engine::Texture> preview, std::string source,
                             KVTImagePickerCropTransformation both)
        : previewImage(std::move(preview)),
          sourceImagePath(std::move(source)),
          portraitTransformation(both),
          landscapeTransformation(both) {}
    KVTImagePickerCropParams(std::shared_ptr<const Engine::Texture> preview, std::string source,
                             KVTImagePickerCropTransformation portrait,
                             KVTImagePickerCropTransformation landscape)
        : previewImage(std::move(preview)),
          sourceImagePath(std::move(source)),
          portraitTransformation(portrait),
          landscapeTransformation(landscape) {}

    std::shared_ptr<const Engine::Texture> previewImage;
    std::string sourceImagePath;
    KVTImagePickerCropTransformation portraitTransformation;
    KVTImagePickerCropTransformation landscapeTransformation;
};

// The addresses the picker reported, in the form "file://{0}".
struct KVTImagePickerFiles {
    std::string originalFileName;
    std::string previewFileName;
};

struct KVTImagePickerResults {
    KVTImagePickerFiles pickedFiles;
    std::shared_ptr<Engine::Texture> previewTexture;
};

}  // namespace KVT::Photos
