#pragma once
// Downloadable content as the game logic and the customization picker reach
// it: a customization definition whose main picture is downloaded on demand,
// and the manager that finds a downloaded background by its id and starts a
// download when a tile of missing content is tapped. The manager registers
// as its instance; without it no background is downloadable and a tile of
// missing content only shows its overlay.
#include <cstdint>
#include <functional>
#include <memory>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {

class KVTIDownloadableDefinition {
public:
    virtual ~KVTIDownloadableDefinition() = default;
    // The main picture is not on the device yet.
    virtual bool needsMainAssetDownload() const = 0;
    // Downloaded, not yet shown on the table: the tile says "tap to use".
    virtual bool shouldShowTapToView() const = 0;
    virtual bool isDownloading() const = 0;
    // Progress from 0 to 1 while downloading; the id removes the listener.
    virtual int AddDownloadProgressListener(std::function<void(float)> listener) = 0;
    virtual void RemoveDownloadProgressListener(int id) = 0;
    // The picker was closed after showing it.
    virtual void MarkAsViewed() = 0;
};

class KVTIDownloadableContentManager
    : public KVTSingletonBehaviour<KVTIDownloadableContentManager> {
public:
    // A background whose main picture is on the device; none otherwise (or
    // when the id names no downloadable background).
    virtual std::shared_ptr<KVTBackgroundDefinition> GetBackgroundForId(std::int32_t id) = 0;
    virtual void StartDownload(KVTIDownloadableDefinition& definition) = 0;

protected:
    KVTIDownloadableContentManager() = default;
};

}  // namespace KVT::Common
