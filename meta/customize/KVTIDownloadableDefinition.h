#pragma once
// A customization definition whose main picture is downloadable content,
// and the downloadable-content manager that fetches it. The manager
// registers as its instance; without it nothing is downloaded and a tile of
// missing content only shows its overlay.
#include <functional>

#include "foundations/core/KVTSingletonBehaviour.h"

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

class KVTIDynamicContentManager : public KVTSingletonBehaviour<KVTIDynamicContentManager> {
public:
    virtual void StartDownload(KVTIDownloadableDefinition& definition) = 0;

protected:
    KVTIDynamicContentManager() = default;
};

}  // namespace KVT::Common
