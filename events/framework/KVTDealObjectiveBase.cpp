/*
 * Writes a deal objective and its goal into one storage, and on loading finds the goal again
 * before its state is read.
 */
#include "events/framework/KVTDealObjectiveBase.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Events {

void KVTDealObjectiveBase::SaveMyData(Common::KVTIStorageWriter& argWriter) {
    argWriter.SetInt(DEAL_NUMBER, dealNumber);
    argWriter.SetInt(GOAL_ID, goalId);
    if (backingGoal_) backingGoal_->SaveMyData(argWriter);
}

void KVTDealObjectiveBase::LoadMyData(Common::KVTIStorageReader& argReader) {
    dealNumber = argReader.GetInt(DEAL_NUMBER, 0);
    goalId = argReader.GetInt(GOAL_ID, 0);
    // Needs the goalId just read; if no goal is found, its stored state is left unread.
    RetrieveBackingGoal(false);
    if (backingGoal_) backingGoal_->LoadMyData(argReader);
}

}  // namespace KVT::Events
