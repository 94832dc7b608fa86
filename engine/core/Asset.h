#pragma once
// Base of everything Resources hands out by path.
#include <string>

namespace Engine {

class Asset {
public:
    virtual ~Asset() = default;
    // The resource path it was loaded under (empty for one made in code).
    const std::string& Path() const { return path_; }

private:
    friend class Resources;
    std::string path_;
};

// The bytes of a text or data file (".txt", ".json", ".xml", ".csv", ".bytes").
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace Engine
