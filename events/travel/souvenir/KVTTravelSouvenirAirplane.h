#pragma once
// The airplane that crosses the screen between the souvenir map and a deal:
// a strip one canvas wide behind the plane that covers the screen around
// mid-flight, cloud particles (larger in landscape), and a canvas group that
// fades it out. The manager moves it; a view draws what it holds.
#include <cstdint>

namespace KVT::Events::TravelSouvenir {

class KVTTravelSouvenirAirplane {
public:
    static constexpr float PARTICLES_SCALE_LANDSCAPE = 400.0f;
    static constexpr float PARTICLES_SHAPE_X_SCALE_LANDSCAPE = 10.0f;
    static constexpr float PARTICLES_SHAPE_Y_SCALE_LANDSCAPE = 20.0f;

    struct Particles {
        bool present = true, visible = true, hasSystem = true;
        float scaleX = 1.0f, scaleY = 1.0f;
        float shapeScaleX = 1.0f, shapeScaleY = 1.0f;
    };

    virtual ~KVTTravelSouvenirAirplane() = default;

    // In landscape the clouds cover the wider screen; portrait keeps the
    // template's scale and shape.
    void AttemptConfigureCloudParticlesLandscape(bool landscape) {
        if (!landscape || !particles.present) return;
        particles.scaleX = particles.scaleY = PARTICLES_SCALE_LANDSCAPE;
        if (!particles.hasSystem) return;
        particles.shapeScaleX = PARTICLES_SHAPE_X_SCALE_LANDSCAPE;
        particles.shapeScaleY = PARTICLES_SHAPE_Y_SCALE_LANDSCAPE;
    }

    float canvasWidth = 1080.0f, canvasHeight = 1920.0f;
    // The map-blocker strip's width (one canvas).
    float mapBlockerWidth = 0.0f;
    // Horizontal anchored position of the plane's centre.
    float anchoredX = 0.0f;
    float alpha = 1.0f;
    bool visible = false;
    // Asked to be drawn over everything on its canvas (once; the view
    // clears it).
    bool inFront = false;
    bool destroyed = false;
    Particles particles;
};

}  // namespace KVT::Events::TravelSouvenir
