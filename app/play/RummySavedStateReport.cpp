/*
 * Prints each table that differs from the one before under a rising number, and notes at each save
 * which number that save holds, by standing in the manager's list of saveables while it lives.
 */
#include "app/play/RummySavedStateReport.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/play/RummyPlayLines.h"
#include "game/base/services/KVTGameManagerBase.h"

namespace Rummy::App {

RummySavedStateReport::RummySavedStateReport(KVT::Common::KVTGameManagerBase& manager,
                                             std::function<std::string()> fingerprint)
    : manager_(manager), fingerprint_(std::move(fingerprint)) {
    manager_.AddSaveable(this);
}

RummySavedStateReport::~RummySavedStateReport() {
    // The manager still lists this object, so the entry must go before the object does, and the
    // manager must outlive it.
    std::erase(manager_.saveables, this);
}

void RummySavedStateReport::ReportTable() {
    std::string table = fingerprint_();
    if (table == lastTable_) return;
    lastTable_ = std::move(table);
    Say("state " + std::to_string(++lastIndex_) + " " + lastTable_);
}

void RummySavedStateReport::SaveMyData(KVT::Common::KVTIStorageWriter&) {
    ReportTable();
    // Reporting first makes lastIndex_ the number of the very table being saved.
    savedIndex_ = lastIndex_;
}

void RummySavedStateReport::LoadMyData(KVT::Common::KVTIStorageReader&) {}

}  // namespace Rummy::App
