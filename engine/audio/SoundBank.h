#pragma once
// Sounds by name: each name stands for one sound file or a list of files that
// are picked in turn at random. A bank is data: it can be read from JSON,
//   { "click": "ui/click.wav", "deal": ["cards/deal1.wav", "cards/deal2.wav"] }
// with file paths relative to the bank's folder.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Audio {

class SoundBank {
public:
    // Adds or replaces a sound. An empty list removes it.
    void Add(std::string name, std::vector<std::string> files);
    // The files of a sound, or nullptr for an unknown name.
    const std::vector<std::string>* Find(std::string_view name) const;
    std::size_t Size() const { return sounds_.size(); }

    // Reads a bank; on any fault returns nothing and says why in `error`. Paths
    // must be relative and stay inside `folder` (no ".." parts).
    static std::optional<SoundBank> FromJson(std::string_view json, const std::string& folder,
                                             std::string& error);

private:
    std::map<std::string, std::vector<std::string>, std::less<>> sounds_;
};

}  // namespace Engine::Audio
