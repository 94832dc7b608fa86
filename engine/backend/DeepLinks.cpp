/*
 * Keeps the launch link and the listeners for later links in one process-wide object, and decides
 * whether a text counts as a URL. The text checks use none of that state.
 */
#include "engine/backend/DeepLinks.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace Engine {

namespace {

struct Links {
    std::string launchUrl;
    EngineEvent<std::string> opened;
};

Links& TheLinks() {
    // Created on first use, so static initialisers elsewhere may already subscribe.
    static Links links;
    return links;
}

bool IsSpace(char c) {
    // The cast matters: isspace is undefined for negative values, which bytes above 127 can be as
    // plain char.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

const std::string& DeepLinks::LaunchUrl() {
    return TheLinks().launchUrl;
}

void DeepLinks::SetLaunchUrl(std::string url) {
    TheLinks().launchUrl = std::move(url);
}

int DeepLinks::Subscribe(Listener listener) {
    return TheLinks().opened.Subscribe(std::move(listener));
}

void DeepLinks::Unsubscribe(int id) {
    TheLinks().opened.Unsubscribe(id);
}

void DeepLinks::Raise(const std::string& url) {
    TheLinks().opened.Raise(url);
}

bool DeepLinks::LooksLikeUrl(std::string_view text) {
    const auto separator = text.find("://");
    if (separator == std::string_view::npos || separator == 0) return false;
    if (separator + 3 >= text.size()) return false;
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (char c : text.substr(0, separator))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return false;
    // Looks at the whole text, the part after the scheme included.
    return std::none_of(text.begin(), text.end(), [](char c) {
        return IsSpace(c) || std::iscntrl(static_cast<unsigned char>(c));
    });
}

std::string DeepLinks::TrimmedUrl(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return LooksLikeUrl(text) ? std::string(text) : std::string();
}

}  // namespace Engine
