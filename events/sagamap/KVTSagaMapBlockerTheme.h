#pragma once
// A blocker's look as the weekly event definitions name it. It carries
// nothing: the weekly map's blocker ignores themes.
namespace KVT::SagaMap {

struct KVTSagaMapBlockerTheme {};

}  // namespace KVT::SagaMap
