#pragma once
// The engine-free families of KVTUtil that the engine-bound families call,
// reached through this file so that the two kinds of KVTUtil declarations
// never meet in one translation unit.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace KVT::Common::Detail {

// Standard Base64 from the plug-in back to text; none (logged) when invalid.
std::optional<std::string> DecodeStringFromAndroidJava(std::string_view encoded);
// Rows of expectedArraySize integers; empty when the count does not divide.
std::vector<std::vector<std::int32_t>> ParseListOfIntArraysFromString(std::string_view dataString,
                                                                      int expectedArraySize,
                                                                      char delimiter);
// Parses XML without fetching anything from outside the text; throws
// std::runtime_error for a malformed text.
std::unique_ptr<pugi::xml_document> LoadDocumentFromXmlString(std::string_view xmlText);

}  // namespace KVT::Common::Detail
