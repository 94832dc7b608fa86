#pragma once
// A weekly event's prompt as the UI manager shows it: configured with its
// texts, picture, buttons and countdown, then pushed on the view stack. The
// weekly events' prompt implements it (registered by its type name for the
// screen templates).
#include <functional>
#include <string>

#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::Common {
class KVTIWeeklyEventDefinition;
}

namespace KVT::UI {

class KVTIWeeklyEventsPromptController : public virtual KVTIMultiLayoutUI,
                                         public virtual KVTIDimmableView {
public:
    struct Config {
        std::string title, mainText, button1Text, button2Text, imagePath;
        bool showTimer = false;
        const Common::KVTIWeeklyEventDefinition* eventDefinition = nullptr;
        std::function<void()> onPlay, onClose, viewWasShown;
        bool showPlayButtonDecoration = false;
    };

    virtual void Configure(Config config) = 0;
    virtual const Config& config() const = 0;
};

}  // namespace KVT::UI
