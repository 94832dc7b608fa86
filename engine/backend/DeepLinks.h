#pragma once
// The app's links as the engine reports them: the link the app was opened
// with (the launch URL, empty when none), and an event for each link that
// arrives while the app runs. The host raises the event, before the frame,
// for every link its backend has seen (a URL text dropped on the window, or
// one a test notes on a headless backend). Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/backend/EngineEvent.h"

namespace Engine {

class DeepLinks {
public:
    using Listener = std::function<void(const std::string& url)>;

    static const std::string& LaunchUrl();
    static void SetLaunchUrl(std::string url);

    // The id removes the listener again.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int id);
    // Tells every listener, in the order they subscribed.
    static void Raise(const std::string& url);

    // One URL and nothing else: a scheme (a letter, then letters, digits,
    // "+", "-" or "."), "://", then at least one character, no white space
    // inside (white space around it is trimmed by TrimmedUrl).
    static bool LooksLikeUrl(std::string_view text);
    // The text without white space around it when that is a URL; else empty.
    static std::string TrimmedUrl(std::string_view text);
};

// A subscription that ends with its owner.
using DeepLinkSubscription = EventSubscription<DeepLinks>;

}  // namespace Engine
