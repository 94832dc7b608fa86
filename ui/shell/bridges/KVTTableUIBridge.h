#pragma once
// Registers the UI manager with the card framework's table code under the
// interface it reads (sizes, layout, UI root, the screen-size event). The
// interface itself stays in the source file: its layout record may not meet
// the UI framework's in one source file.
#include <memory>

namespace KVT::UI {

class KVTTableUIFacts;

class KVTTableUIBridge {
public:
    explicit KVTTableUIBridge(const KVTTableUIFacts& facts);
    ~KVTTableUIBridge();
    KVTTableUIBridge(const KVTTableUIBridge&) = delete;
    KVTTableUIBridge& operator=(const KVTTableUIBridge&) = delete;

    // Raises the table's screen-size event (after the UI manager handled a change).
    void RaiseScreenSizeChanged();
    // The bridge is the registered instance (false when another one was first).
    bool IsRegistered() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace KVT::UI
