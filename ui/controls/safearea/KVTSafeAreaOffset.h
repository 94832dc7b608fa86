#pragma once
// Keeps UI out of the device's unsafe margins. KVTSafeAreaOffset insets the
// chosen edges of its rectangle (by the whole margin, or in overlap mode only
// by how far the rectangle reaches into it); KVTSafeAreaPadding adds the
// margins, rounded half to even, to its layout group's padding. Both
// recompute on every screen change the UI manager reports and put the
// template's values back when switched off.
//
// Data fields: "offsetOptions" / "paddingOptions" and "invertOffset" /
// "invertPadding" (flags: Top 1, Bottom 2, Left 4, Right 8),
// "useOverlapMode".
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Rect.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace KVT::UI {

enum class SafeAreaEdges : std::int32_t { Top = 1, Bottom = 2, Left = 4, Right = 8 };

// The unsafe margins in canvas units, from the UI manager's last measure.
struct KVTSafeAreaMargins {
    float left = 0, right = 0, top = 0, bottom = 0;
    static KVTSafeAreaMargins Current();
};

// Calls `update` on every screen change while the component is enabled.
class KVTScreenChangeFollower : public Engine::Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void ScreenChanged() = 0;
    virtual void Restore() = 0;

private:
    bool subscribed = false;
};

class KVTSafeAreaOffset : public KVTScreenChangeFollower {
public:
    using OffsetOptions = std::int32_t;
    static void DescribeFields(Engine::FieldTable<KVTSafeAreaOffset>& t);

    virtual void UpdateSafeArea();
    // The safe area with the canvas centre as origin.
    virtual Engine::Rect GetSafeAreaRectInCanvasSpace() const;

    OffsetOptions offsetOptions = 0;
    OffsetOptions invertOffset = 0;
    bool useOverlapMode = false;
    Engine::Vector2 startOffsetMin, startOffsetMax, startAnchorMin, startAnchorMax;

protected:
    void OnCreated() override;
    void OnStart() override;
    void ScreenChanged() override { UpdateSafeArea(); }
    void Restore() override;

private:
    void Record();
    Engine::Handle<Engine::UI::RectTransform> rectTransform;
    bool recorded = false;
};

class KVTSafeAreaPadding : public KVTScreenChangeFollower {
public:
    using PaddingOptions = std::int32_t;
    static void DescribeFields(Engine::FieldTable<KVTSafeAreaPadding>& t);

    virtual void UpdateSafeArea();

    PaddingOptions paddingOptions = 0;
    PaddingOptions invertPadding = 0;
    Engine::UI::LayoutPadding initialPadding;

protected:
    void OnStart() override;
    void ScreenChanged() override { UpdateSafeArea(); }
    void Restore() override;

private:
    void Record();
    Engine::Handle<Engine::UI::LayoutGroup> layoutGroup;
    bool recorded = false;
};

}  // namespace KVT::UI
