#pragma once
// Tells the person, in a message box, when the game's saves stop landing for
// a reason that will not pass by itself (a folder that cannot be written, a
// full disk, a configuration without its save key): once, and again only
// after a later save has landed and the saves fail anew. The game plays on.
#include <filesystem>
#include <functional>
#include <string>

#include "foundations/storage/KVTSaveWriter.h"

namespace Rummy::App {

class RummySavesFailingNotice {
public:
    using Outcome = KVT::Common::KVTSaveWriter::Outcome;
    // How the store's last save ended, asked once a frame.
    using LastSaveOutcome = std::function<Outcome()>;
    // Shows a message box with the title and text.
    using Show = std::function<void(std::string title, std::string text)>;

    // `keyMissing`: the run's configuration has no usable save key, so the
    // saves are refused until the file is mended.
    RummySavesFailingNotice(LastSaveOutcome lastSaveOutcome, Show show,
                            std::filesystem::path folder, bool keyMissing);

    void Update();

private:
    LastSaveOutcome lastSaveOutcome_;
    Show show_;
    std::filesystem::path folder_;
    bool keyMissing_;
    bool told_ = false;
};

}  // namespace Rummy::App
