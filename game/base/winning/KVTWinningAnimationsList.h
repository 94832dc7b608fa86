#pragma once
// Every card winning animation the chooser may play, and the collection packs
// in unlocking order; read from a data file. A file that does not read is
// refused as a whole, with an error naming the file and the place in it, and
// the built-in list serves instead.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/winning/KVTWinningAnimationObject.h"

namespace KVT::Common {

struct KVTWinningAnimationPack {
    std::string packName;
    // Entries may be empty; they are skipped wherever collected state counts.
    std::vector<std::shared_ptr<KVTWinningAnimationObject>> winningAnimations;
};

class KVTWinningAnimationsList {
public:
    using ObjectPtr = std::shared_ptr<KVTWinningAnimationObject>;

    const std::vector<ObjectPtr>& winningAnimationObjects() const { return objects_; }
    const std::vector<KVTWinningAnimationPack>& winningAnimationPacks() const { return packs_; }
    std::vector<ObjectPtr>& mutableObjects() { return objects_; }
    std::vector<KVTWinningAnimationPack>& mutablePacks() { return packs_; }

    // A copy of the objects without those that need foundation stacks when
    // the table has none.
    std::vector<ObjectPtr> GetWinningAnimationSupportedByGame(bool hasFoundations) const;

    // Reads the list from JSON text; on failure answers null and sets error
    // to "<fileName>: <path>: <reason>".
    static std::shared_ptr<KVTWinningAnimationsList> FromJson(std::string_view text,
                                                              const std::string& fileName,
                                                              std::string* error);
    // Reads the file; logs and falls back to the built-in list when it does
    // not read.
    static std::shared_ptr<KVTWinningAnimationsList> LoadOrDefault(const std::string& path);
    // The path animations, each with weight 10.
    static std::shared_ptr<KVTWinningAnimationsList> Default();

private:
    std::vector<ObjectPtr> objects_;
    std::vector<KVTWinningAnimationPack> packs_;
};

}  // namespace KVT::Common
