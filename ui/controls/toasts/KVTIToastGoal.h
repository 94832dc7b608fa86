#pragma once
// The goal a goal-progress toast announces, as the goals feature sees it:
// the live goal, so that its state is read when the toast's turn comes.

namespace KVT::UI {

class KVTIToastGoal {
public:
    static constexpr int ACHIEVED_STATE = 2;
    virtual ~KVTIToastGoal() = default;
    virtual bool isPremium() const = 0;
    virtual int state() const = 0;
};

}  // namespace KVT::UI
