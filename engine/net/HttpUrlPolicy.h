#pragma once
// Which addresses the HTTP client may reach: HTTPS anywhere, plain HTTP only to
// this machine's loopback address (local test servers and tools).
#include <string>
#include <string_view>

namespace Engine::Net {

// Empty when the address may be requested, else why not.
std::string CheckUrlAllowed(std::string_view url);

}  // namespace Engine::Net
