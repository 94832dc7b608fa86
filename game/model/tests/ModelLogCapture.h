#pragma once
// The model tests' log capture: error texts without the "[QVError] " prefix.
#include "foundations/tests/KVTLogCaptureForTests.h"

class ModelLogCapture : public KVT::Testing::LogCapture {
public:
    ModelLogCapture() : LogCapture(ErrorText::WithoutPrefix) {}
};
