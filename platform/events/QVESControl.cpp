/*
 * A pass-through to the owned client, whose pointer is tested once in the constructor, so the
 * forwarding methods use it without a check. instance_ is a plain pointer that owns nothing:
 * whoever holds the control decides how long GetInstance can answer it.
 */
#include "platform/events/QVESControl.h"

#include <stdexcept>
#include <utility>

namespace KVT::Platform::Events {

QVESControl* QVESControl::instance_ = nullptr;

QVESControl::QVESControl(std::unique_ptr<IQVESClient> client) : ctrl_(std::move(client)) {
    if (!ctrl_) throw std::invalid_argument("QVESControl: no client");
    instance_ = this;
    ctrl_->SetQVESVersion(PackageVersion);
}

QVESControl::~QVESControl() {
    // A newer control may have taken the slot meanwhile and has to stay registered. With A made
    // and then B, destroying A leaves instance_ at B; destroying B then clears it.
    if (instance_ == this) instance_ = nullptr;
}

QVESControl* QVESControl::GetInstance() {
    return instance_;
}

void QVESControl::SetEndpoint(std::string_view endpoint) {
    ctrl_->SetEndpoint(endpoint);
}

void QVESControl::SetLogging(bool enabled) {
    ctrl_->SetLogging(enabled);
}

void QVESControl::EnableAutoUploadEvents(std::int32_t maxCacheSize) {
    ctrl_->EnableAutoUploadEvents(maxCacheSize);
}

bool QVESControl::IsAutoUploadEventsEnabled() {
    return ctrl_->IsAutoUploadEventsEnabled();
}

void QVESControl::InitQVES(std::string_view database, std::string_view table,
                           std::string_view applicationName, IQVESListener& listener) {
    ctrl_->InitQVES(database, table, applicationName, listener);
}

std::string QVESControl::GetSessionID() {
    return ctrl_->GetSessionID();
}

std::string QVESControl::GetQVID() {
    return ctrl_->GetQVID();
}

std::string QVESControl::GetCountryISOCode() {
    return ctrl_->GetCountryISOCode();
}

void QVESControl::AddEvent(std::string_view eventJson, std::string_view table) {
    ctrl_->AddEvent(eventJson, table);
}

void QVESControl::UploadEvents() {
    ctrl_->UploadEvents();
}

}  // namespace KVT::Platform::Events
