#include "app/play/RummySavedStateReport.h"

#include <algorithm>

#include "game/base/services/KVTGameManagerBase.h"

namespace Rummy::App {

RummySavedStateReport::RummySavedStateReport(KVT::Common::KVTGameManagerBase& manager,
                                             std::function<std::string()> fingerprint)
    : manager_(manager), fingerprint_(std::move(fingerprint)) {
    manager_.AddSaveable(this);
}

RummySavedStateReport::~RummySavedStateReport() {
    std::erase(manager_.saveables, this);
}

void RummySavedStateReport::Reported(int index, const std::string& table) {
    reported_.emplace_back(index, table);
    if (reported_.size() > kTablesKept) reported_.pop_front();
}

int RummySavedStateReport::SavedIndex(int fallback) const {
    for (auto it = reported_.rbegin(); it != reported_.rend(); ++it)
        if (it->second == saved_) return it->first;
    return fallback;
}

void RummySavedStateReport::SaveMyData(KVT::Common::KVTIStorageWriter&) {
    saved_ = fingerprint_();
}

void RummySavedStateReport::LoadMyData(KVT::Common::KVTIStorageReader&) {}

}  // namespace Rummy::App
