#pragma once
// The per-layout element of a screen: which layouts it serves, how the view
// stack presents it, its banner slot and its covering and safe-area flags,
// all set in the element's template.
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/framework/views/KVTPresentationParams.h"
#include "ui/layout/KVTLayout.h"

namespace KVT::UI {

class KVTIMultiLayoutElement {
public:
    virtual ~KVTIMultiLayoutElement() = default;
    virtual const KVTLayout& layoutType() const = 0;
};

class KVTIMultiLayoutElementFull : public KVTIMultiLayoutElement {
public:
    virtual Engine::Object* GetPresentationTarget() = 0;
    virtual const KVTPresentationParams* GetPresentationParams() = 0;
    virtual bool areBannerAdsSupported() const = 0;
    virtual int bannerAdPosition() const = 0;
    virtual Engine::Object* bannerAd() const = 0;
    virtual bool isCovering() const = 0;
    virtual bool constrainToSafeArea() const = 0;
};

class KVTMultiLayoutElementBase : public Engine::Component, public KVTIMultiLayoutElementFull {
public:
    static constexpr int BANNER_TOP_CENTER = 1;

    static void DescribeFields(Engine::FieldTable<KVTMultiLayoutElementBase> t);

    const KVTLayout& layoutType() const override { return _layoutType; }
    Engine::Object* GetPresentationTarget() override { return presentationTarget.Get(); }
    const KVTPresentationParams* GetPresentationParams() override { return &presentationParams; }
    bool areBannerAdsSupported() const override { return _areBannerAdsSupported; }
    int bannerAdPosition() const override { return _bannerAdPosition; }
    Engine::Object* bannerAd() const override { return _bannerAd.Get(); }
    bool isCovering() const override { return _isCovering; }
    bool constrainToSafeArea() const override { return _constrainToSafeArea; }

    KVTLayout _layoutType;
    Engine::Handle<Engine::Object> presentationTarget;
    KVTPresentationParams presentationParams;
    bool _areBannerAdsSupported = false;
    int _bannerAdPosition = BANNER_TOP_CENTER;
    Engine::Handle<Engine::Object> _bannerAd;
    bool _isCovering = false;
    bool _constrainToSafeArea = false;
};

// The fields every per-layout element declares first: the layouts it serves,
// its presentation target and how the view stack presents and dismisses it.
template <typename E>
Engine::FieldTable<E>& DescribeLayoutPresentationFields(Engine::FieldTable<E>& t) {
    t.Field("layoutType", &E::_layoutType)
        .Field("presentationTarget", &E::presentationTarget)
        .Property(
            "present", [](const E& e) { return e.presentationParams.presentParameters; },
            [](E& e, KVTPresentationParameter p) {
                e.presentationParams.presentParameters = std::move(p);
            })
        .Property(
            "dismiss", [](const E& e) { return e.presentationParams.dismissParameters; },
            [](E& e, KVTPresentationParameter p) {
                e.presentationParams.dismissParameters = std::move(p);
            });
    return t;
}

}  // namespace KVT::UI
