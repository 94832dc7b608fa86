#pragma once
// An optional interface of an end-of-game step: a tap on the table is
// offered to the running step first; true when the step has used it (the
// queue is then not skipped).
namespace KVT::Common {

class KVTITapToSkip {
public:
    virtual ~KVTITapToSkip() = default;
    virtual bool PerformTapToSkip() = 0;
};

}  // namespace KVT::Common
