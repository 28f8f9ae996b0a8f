#include "startup/ConfigRecords.h"

#include <fmt/format.h>

#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/net/HttpRequest.h"

std::string ConfigRecords::InFolder(const char* folder, const std::string& name) {
    return engine::Resources::IsBareName(name) ? std::string(folder) + "/" + name : std::string();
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
        std::unique_ptr<engine::HttpRequest> request = engine::HttpRequest::Get(std::move(address));
        engine::HttpRequest* pending = request.get();
        engine::WaitUntil done{[pending] { return pending->isDone(); }};
        co_await std::move(done);
        std::string error = request->error();
        if (error.empty())
            answer({true, request->text()});
        else
            answer({false, fmt::format("{0} : {1}", request->url(), error)});
    }(std::move(url), std::move(onAnswer)));
}
