#include "services/privacy/KVTCCPAABTest.h"

namespace KVT::Common {

void KVTCCPAABTest::Init(bool, bool) {
    if (initialized) return;
    initialized = true;
    InitializeBucket(false, false);
}

void KVTCCPAABTest::InitializeBucket(bool, bool) {
    // The default bucket is none; every group would be named by its test ids,
    // and this test defines none, so nobody is ever placed in A or B.
    _bucket = DEFAULT_BUCKET_ID;
}

}  // namespace KVT::Common
