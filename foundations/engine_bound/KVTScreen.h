#pragma once
// The screen's size in pixels as the engine reports it, for code that has no
// world of its own at hand (the installed world's screen, else a default one).
// Main thread only.
namespace KVT::Common {

class KVTScreen {
public:
    static int width();
    static int height();
};

}  // namespace KVT::Common
