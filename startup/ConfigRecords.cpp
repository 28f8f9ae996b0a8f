/*
 * Works out where a record lies and delivers its text or an error through one callback. Fetch
 * picks the source: Load answers before it returns, while LoadRemoteUri answers from a coroutine
 * that waits for the request.
 */
#include "startup/ConfigRecords.h"

#include <fmt/format.h>

#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/net/HttpRequest.h"
#include "startup/ABConfig.h"

ConfigRecords::Record ConfigRecords::Common(std::string_view versionShort, std::string_view market) {
    // Version and market shape only the remote address; the local path is the same for all.
    return {"config", fmt::format("{0}/config.json", ABConfig::remotePath(versionShort, market))};
}

ConfigRecords::Record ConfigRecords::InFolder(const char* folder, const std::string& name) {
    // A name that could alter the path yields two empty places. A bare name "a" in "market" gives
    // market/a and, below the root, market/a.json.
    if (!engine::Resources::IsBareName(name)) return {};
    return {fmt::format("{0}/{1}", folder, name),
            fmt::format("{0}/{1}/{2}.json", ABConfig::svrName, folder, name)};
}

ConfigRecords::Record ConfigRecords::Maintance(std::string_view versionShort, const std::string& name) {
    if (!engine::Resources::IsBareName(name)) return {};
    return {"maintance/" + name, fmt::format("{0}/{1}/{2}.json", ABConfig::svrName, versionShort, name)};
}

void ConfigRecords::Fetch(engine::Component& host, const Record& record, bool isLocal, OnAnswer onAnswer) {
    if (isLocal) return Load(record.localPath, onAnswer);
    LoadRemoteUri(host, record.remoteUri, std::move(onAnswer));
}

void ConfigRecords::Load(const std::string& path, const OnAnswer& onAnswer) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (text)
        onAnswer({true, std::move(*text)});
    else
        onAnswer({false, fmt::format("{0} not exists asset", path)});
}

void ConfigRecords::LoadRemoteUri(engine::Component& host, std::string url, OnAnswer onAnswer) {
    // The request lives in the routine's frame: stopping the routine aborts the transfer.
    host.StartCoroutine([](std::string address, OnAnswer answer) -> engine::Routine {
        // Address and callback are parameters, not captures: the coroutine frame keeps its
        // parameters, while captures would die with the temporary lambda.
        std::unique_ptr<engine::HttpRequest> request = engine::HttpRequest::Get(std::move(address), kMaxText);
        // The wait condition needs only a plain pointer, since the frame owns the request until
        // the answer is given.
        engine::HttpRequest* pending = request.get();
        engine::WaitUntil done{[pending] { return pending->isDone(); }};
        co_await std::move(done);
        std::string error = request->error();
        // An empty error text is what marks success; only then is the body passed on.
        if (error.empty())
            answer({true, request->text()});
        else
            answer({false, fmt::format("{0} : {1}", request->url(), error)});
    }(std::move(url), std::move(onAnswer)));
}
