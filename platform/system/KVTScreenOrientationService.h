#pragma once
// The device's screen-orientation lock: which turns the device may make by
// itself, and an orientation forced now (or free rotation within the allowed
// turns). A desktop window turns only by its shape, so the desktop keeps the
// requests for whoever asks and changes nothing.
#include <cstdint>

namespace KVT::Platform {

enum class KVTScreenOrientationRequest : std::int32_t {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation,
};

class KVTScreenOrientationService {
public:
    virtual ~KVTScreenOrientationService() = default;
    virtual void SetAutorotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft,
                                 bool landscapeRight) {
        autorotateToPortrait = portrait;
        autorotateToPortraitUpsideDown = portraitUpsideDown;
        autorotateToLandscapeLeft = landscapeLeft;
        autorotateToLandscapeRight = landscapeRight;
    }
    virtual void SetOrientation(KVTScreenOrientationRequest orientation) {
        requested = orientation;
        if (orientation != KVTScreenOrientationRequest::AutoRotation) lastForced = orientation;
    }

    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    KVTScreenOrientationRequest requested = KVTScreenOrientationRequest::AutoRotation;
    KVTScreenOrientationRequest lastForced = KVTScreenOrientationRequest::AutoRotation;
};

}  // namespace KVT::Platform
