/*
 * Starts a batch of requests as routines on the host component and counts their answers in a
 * shared counter, which is compared with the number started to tell when the batch is done.
 */
#include "foundation/AsyncAsset.h"

#include "engine/Routine.h"

void AsyncAsset::StartAsyncLoad() {
    *responseCount = 0;
    requestCount = static_cast<int>(loadAssets.size());
    // A copy: a callback may Reset the batch while the requests are being started.
    std::vector<Request> requests = loadAssets;
    for (const Request& request : requests) {
        engine::Component* host = routineHost.get();
        if (!host) return;
        // The callback captures the shared counter and not this, so an answer can still be counted
        // after the batch object is gone.
        host->StartCoroutine(request.start(request.data, [responses = responseCount](AsyncAssetData& data) {
            ++*responses;
            if (data.onResult) data.onResult(data);
        }));
    }
}

AsyncAssetData* AsyncAsset::FindAsset(int index) const {
    for (const Request& request : loadAssets)
        if (request.data && request.data->index == index) return request.data.get();
    return nullptr;
}

void AsyncAsset::Reset() {
    requestCount = 0;
    *responseCount = 0;
    loadAssets.clear();
}
