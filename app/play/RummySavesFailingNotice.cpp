/*
 * Polls how the last save ended and shows one message box for each stretch of lasting failures,
 * worded by whether the save key is missing.
 */
#include "app/play/RummySavesFailingNotice.h"

#include <string_view>
#include <utility>

#include "app/config/AppConfigurationSetup.h"
#include "app/play/RummyPlayLines.h"
#include "content/localization/TextByKeyName.h"
#include "foundations/util/KVTTextFormat.h"

namespace Rummy::App {
namespace {

// A key without a text comes back as itself, so the box is never left blank for want of a
// translation.
std::string Text(std::string_view key) {
    const std::string* text = KVT::Content::FindTextByKeyName(key);
    return text ? *text : std::string(key);
}

}  // namespace

RummySavesFailingNotice::RummySavesFailingNotice(LastSaveOutcome lastSaveOutcome, Show show,
                                                 std::filesystem::path folder, bool keyMissing)
    : lastSaveOutcome_(std::move(lastSaveOutcome)),
      show_(std::move(show)),
      folder_(std::move(folder)),
      keyMissing_(keyMissing) {}

void RummySavesFailingNotice::Update() {
    const Outcome outcome = lastSaveOutcome_();
    // Only a written save re-arms the notice: lasting failure, written, lasting failure gives two
    // boxes, while other outcomes in between leave told_ as it was.
    if (outcome == Outcome::Written) {
        told_ = false;
        return;
    }
    if (outcome != Outcome::NotWrittenLastingly || told_) return;
    // Set before show_ runs, so an Update reached from inside it opens no second box.
    told_ = true;
    const std::string text =
        keyMissing_ ? KVT::Common::FormatLenient(Text("SAVES_REFUSED_BODY"),
                                                 (folder_ / kAppConfigurationFile).string())
                    : KVT::Common::FormatLenient(Text("SAVES_FAILING_BODY"), folder_.string());
    Warn("The saves are not landing; the person is told: " + text);
    show_(Text("SAVES_FAILING_TITLE"), text);
}

}  // namespace Rummy::App
