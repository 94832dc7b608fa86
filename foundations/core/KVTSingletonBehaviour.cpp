/*
 * Reports a second live singleton through an error log only; its construction then continues.
 */
#include "foundations/core/KVTSingletonBehaviour.h"

#include "foundations/logging/KVTLogger.h"

namespace KVT::Common::SingletonDetail {

void ReportDuplicateSingleton() {
    KVTLogger::LogError("Singleton object already exists!");
}

}  // namespace KVT::Common::SingletonDetail
