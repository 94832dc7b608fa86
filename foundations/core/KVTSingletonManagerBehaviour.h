#pragma once
// The base of every manager: a singleton that the game manager loads, gives a
// first update, updates once a frame and saves. Each manager states all four.
#include "foundations/core/KVTISingletonManager.h"
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

template <typename SingletonType>
class KVTSingletonManagerBehaviour : public KVTSingletonBehaviour<SingletonType>,
                                     public virtual KVTISingletonManager {
public:
    void DoFirstUpdate() override = 0;
    void DoUpdate(KVTTimeVals timeVals) override = 0;
    void LoadMyData(KVTIStorageReader& reader) override = 0;
    void SaveMyData(KVTIStorageWriter& writer) override = 0;
};

}  // namespace KVT::Common
