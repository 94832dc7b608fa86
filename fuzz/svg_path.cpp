// SVG documents and bare path data for Bezier paths.
#include "foundations/engine_bound/KVTBezierPathSVGParser.h"
#include "fuzz/FuzzSupport.h"

using KVT::Common::KVTBezierPathSVGParser;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

// Nothing is caught here, so an exception from either route ends the run as a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    KVTBezierPathSVGParser::CreateBezierPathFromTextAsset(text, 1.0f);
    const auto tokens = KVTBezierPathSVGParser::TokenizePathData(text);
    // Runs on whatever tokens came out, even when the text was no SVG document, so odd or empty
    // token lists arrive too.
    KVTBezierPathSVGParser::CreateBezierPathFromPathPoints(tokens, 0.5f);
    return 0;
}
