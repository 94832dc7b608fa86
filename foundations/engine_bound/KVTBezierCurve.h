/*
 * Wraps a heap-allocated curve in a value type that can be copied and moved like a plain struct.
 * Calls are forwarded to one of three implementations, which store their points and compute each
 * answer on demand. Copying clones the concrete curve, so copies share nothing, while moving hands
 * the curve over and leaves the source without one. Indexing clamps the parameter; the named point
 * and tangent methods pass it on as given.
 */
#pragma once
// One linear, quadratic or cubic Bezier curve in 3D, for animations that move
// along a curve. The kind is chosen by the constructor.
#include <memory>

#include "engine/math/Vector3.h"

namespace KVT::Common {

class KVTBezierCurve {
public:
    // Steps of the polyline that measures a quadratic or cubic curve.
    static constexpr int LENGTH_CALCULATION_STEPS = 10;

    // The parameter t runs from 0 at the start point to 1 at the end point for each kind.
    class IBezierCurve {
    public:
        // Must be virtual, because the owning pointer deletes the curve through this base.
        virtual ~IBezierCurve() = default;
        virtual Engine::Vector3 GetStartPoint() const = 0;
        virtual Engine::Vector3 GetEndPoint() const = 0;
        // The point at parameter t, not clamped.
        virtual Engine::Vector3 GetPointAlongCurve(float t) const = 0;
        // The length of the polyline through numSteps + 1 points of the curve;
        // 0 for fewer than one step. A linear curve is measured exactly.
        virtual float GetLengthOfCurve(int numSteps) const = 0;
        // The derivative at t, not normalised.
        virtual Engine::Vector3 GetTangentAlongCurve(float t) const = 0;
        // Returns a new curve of the same concrete type. Copying a KVTBezierCurve relies on this,
        // since it knows its curve only through the interface.
        virtual std::unique_ptr<IBezierCurve> Clone() const = 0;
    };

    // Equal steps of t cover equal distances here, which the two bent kinds do not promise.
    class LinearBezierCurve final : public IBezierCurve {
    public:
        LinearBezierCurve(Engine::Vector3 start, Engine::Vector3 end)
            : startPoint(start), endPoint(end) {}
        Engine::Vector3 GetStartPoint() const override { return startPoint; }
        Engine::Vector3 GetEndPoint() const override { return endPoint; }
        Engine::Vector3 GetPointAlongCurve(float t) const override;
        float GetLengthOfCurve(int numSteps) const override;
        Engine::Vector3 GetTangentAlongCurve(float t) const override;
        std::unique_ptr<IBezierCurve> Clone() const override;

        Engine::Vector3 startPoint;
        Engine::Vector3 endPoint;
    };

    // The curve leaves the start towards the control point and reaches the end coming from it,
    // generally without passing through it.
    class QuadraticBezierCurve final : public IBezierCurve {
    public:
        QuadraticBezierCurve(Engine::Vector3 start, Engine::Vector3 control, Engine::Vector3 end)
            : startPoint(start), controlPoint(control), endPoint(end) {}
        Engine::Vector3 GetStartPoint() const override { return startPoint; }
        Engine::Vector3 GetEndPoint() const override { return endPoint; }
        Engine::Vector3 GetPointAlongCurve(float t) const override;
        float GetLengthOfCurve(int numSteps) const override;
        Engine::Vector3 GetTangentAlongCurve(float t) const override;
        std::unique_ptr<IBezierCurve> Clone() const override;

        Engine::Vector3 startPoint;
        Engine::Vector3 controlPoint;
        Engine::Vector3 endPoint;
    };

    // Two control points set the directions at the start and at the end independently, so the
    // curve can form an S.
    class CubicBezierCurve final : public IBezierCurve {
    public:
        CubicBezierCurve(Engine::Vector3 start, Engine::Vector3 controlOne,
                         Engine::Vector3 controlTwo, Engine::Vector3 end)
            : startPoint(start),
              controlPointOne(controlOne),
              controlPointTwo(controlTwo),
              endPoint(end) {}
        Engine::Vector3 GetStartPoint() const override { return startPoint; }
        Engine::Vector3 GetEndPoint() const override { return endPoint; }
        Engine::Vector3 GetPointAlongCurve(float t) const override;
        float GetLengthOfCurve(int numSteps) const override;
        Engine::Vector3 GetTangentAlongCurve(float t) const override;
        std::unique_ptr<IBezierCurve> Clone() const override;

        Engine::Vector3 startPoint;
        Engine::Vector3 controlPointOne;
        Engine::Vector3 controlPointTwo;
        Engine::Vector3 endPoint;
    };

    // Two points make a line, three a quadratic and four a cubic. The end point comes last in
    // each; as the arguments share one type, a wrong order still compiles.
    KVTBezierCurve(Engine::Vector3 start, Engine::Vector3 end);
    KVTBezierCurve(Engine::Vector3 start, Engine::Vector3 control, Engine::Vector3 end);
    KVTBezierCurve(Engine::Vector3 start, Engine::Vector3 controlA, Engine::Vector3 controlB,
                   Engine::Vector3 end);

    // The source has no curve after being moved from; its copy is then empty too.
    KVTBezierCurve(const KVTBezierCurve& other)
        : bezierCurve(other.bezierCurve ? other.bezierCurve->Clone() : nullptr) {}
    KVTBezierCurve& operator=(const KVTBezierCurve& other) {
        // The copy is completed before anything is replaced, so a failing clone leaves the present
        // curve intact. The temporary selects the move assignment, so this does not call itself.
        if (this != &other) *this = KVTBezierCurve(other);
        return *this;
    }
    KVTBezierCurve(KVTBezierCurve&&) noexcept = default;
    KVTBezierCurve& operator=(KVTBezierCurve&&) noexcept = default;

    // The point at t clamped to 0..1.
    Engine::Vector3 operator[](float t) const;
    // Values outside 0..1 extrapolate. On a line from x = 0 to x = 10, t = 1.2 gives 12 here but
    // 10 through the index operator.
    Engine::Vector3 GetPointAlongCurve(float t) const { return bezierCurve->GetPointAlongCurve(t); }
    Engine::Vector3 GetTangentAlongCurve(float t) const {
        return bezierCurve->GetTangentAlongCurve(t);
    }
    Engine::Vector3 GetStartPoint() const { return bezierCurve->GetStartPoint(); }
    Engine::Vector3 GetEndPoint() const { return bezierCurve->GetEndPoint(); }
    // Nothing is cached: a quadratic or cubic curve evaluates 11 points on each call, so keep the
    // result when it is needed every frame.
    float GetLengthOfCurve() const {
        return bezierCurve->GetLengthOfCurve(LENGTH_CALCULATION_STEPS);
    }

    // The reference lasts as long as the curve itself, so assigning to this object or destroying
    // it while it owns the curve ends it.
    const IBezierCurve& curve() const { return *bezierCurve; }

private:
    // Filled by the point constructors, and null only after a move or in a copy of a moved-from
    // object. The forwarding methods do not check, so such an object needs a new curve assigned
    // before use.
    std::unique_ptr<IBezierCurve> bezierCurve;
};

}  // namespace KVT::Common
