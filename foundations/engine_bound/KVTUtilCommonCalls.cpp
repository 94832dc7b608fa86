/*
 * Hands each call unchanged to the KVTUtil function of the same name and returns its result,
 * adding no checks or state. The KVTUtil:: qualifier matters: without it the call would resolve to
 * the Detail function itself and recurse without end.
 */
#include "foundations/engine_bound/KVTUtilCommonCalls.h"

#include <pugixml.hpp>

#include "foundations/util/KVTUtil.h"

namespace KVT::Common::Detail {

std::optional<std::string> DecodeStringFromAndroidJava(std::string_view encoded) {
    return KVTUtil::DecodeStringFromAndroidJava(encoded);
}

std::vector<std::vector<std::int32_t>> ParseListOfIntArraysFromString(std::string_view dataString,
                                                                      int expectedArraySize,
                                                                      char delimiter) {
    return KVTUtil::ParseListOfIntArraysFromString(dataString, expectedArraySize, delimiter);
}

std::unique_ptr<pugi::xml_document> LoadDocumentFromXmlString(std::string_view xmlText) {
    return KVTUtil::LoadDocumentFromXmlString(xmlText);
}

}  // namespace KVT::Common::Detail
