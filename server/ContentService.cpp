/*
 * Serves the client's configuration records and asset bundles over HTTPS from a listener thread of
 * its own. Start makes sure of the certificate, registers a handler for each URL shape, binds the
 * port and only then launches the thread; Stop ends that thread and drops the server, after which
 * Start may run again. Apart from the "local" server record, answers are read from disk on each
 * request, so edited files show without a restart. The mutex guards the request counts and cut
 * lengths, which the handlers share with callers on other threads.
 */
#include "server/ContentService.h"

#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <fmt/format.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/DeviceClock.h"
#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/TimeSpan.h"
#include "server/ServerCertificate.h"
#include "startup/MaintanceData.h"

namespace {

constexpr const char* kJson = "application/json";

void NotFound(httplib::Response& response) {
    response.status = 404;
    response.set_content("not found", "text/plain");
}

}  // namespace

ContentService::ContentService(Options options) : options_(std::move(options)) {}

// The handlers and the listener thread hold `this`, and destroying a joinable std::thread ends the
// process, so the thread must be joined before the members go.
ContentService::~ContentService() { Stop(); }

std::string ContentService::root() const { return fmt::format("https://{0}:{1}/KQ", options_.host, port_); }

void ContentService::Log(std::string_view line) const {
    if (options_.log)
        options_.log(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void ContentService::Count(const std::string& fileName) {
    std::lock_guard lock(mutex_);
    ++requests_[fileName];
}

int ContentService::Requests(const std::string& fileName) const {
    std::lock_guard lock(mutex_);
    // Looked up with find, so asking about a file that was not requested answers 0 without adding
    // an entry.
    auto it = requests_.find(fileName);
    return it == requests_.end() ? 0 : it->second;
}

void ContentService::CutAfter(const std::string& fileName, long long bytes) {
    std::lock_guard lock(mutex_);
    // Zero is a real cut (headers, then no body), so only a negative count removes the entry.
    if (bytes < 0)
        cuts_.erase(fileName);
    else
        cuts_[fileName] = bytes;
}

bool ContentService::Start(std::string& error) {
    const std::string cert = (options_.dataDir / ServerCertificate::CertificateFile).string();
    const std::string key = (options_.dataDir / ServerCertificate::KeyFile).string();
    // Runs before the SSLServer is built, because its constructor loads both files; is_valid then
    // tells whether they were usable.
    if (!ServerCertificate::Ensure(options_.dataDir, error)) return false;
    server_ = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
    if (!server_->is_valid()) {
        error = "the content server cannot use " + cert;
        return false;
    }
    // A patch fetches its bundles one after another: each on the connection the last one left open.
    server_->set_keep_alive_max_count(1000);
    // Captured by value in the handlers below, since they run after Start has returned. The name
    // comes from the URL and becomes part of a file path, so it is checked before the path is
    // built.
    auto record = [this](const std::string& folder, const std::string& name, httplib::Response& response) {
        if (!engine::Resources::IsBareName(name)) return NotFound(response);
        std::optional<std::string> text =
            engine::Files::ReadAll(options_.records / folder / (name + ".json"));
        if (!text) return NotFound(response);
        response.set_content(*text, kJson);
    };
    // httplib takes the first registered pattern that matches, so the order of these handlers
    // matters: /KQ/server/local.json also fits the notice pattern below, and a config.json URL
    // also fits the bundle pattern at the end.
    server_->Get(R"(/KQ/server/([^/]+)\.json)", [this, record](const httplib::Request& request,
                                                               httplib::Response& response) {
        if (request.matches[1] != "local") return record("server", request.matches[1], response);
        response.set_content(nlohmann::json{{"address", options_.host}, {"port", options_.lobbyPort}}.dump(),
                             kJson);
    });
    server_->Get(R"(/KQ/(whitelist|market)/([^/]+)\.json)",
                 [record](const httplib::Request& request, httplib::Response& response) {
                     record(request.matches[1], request.matches[2], response);
                 });
    server_->Get(R"(/KQ/([^/]+)/([^/]+)\.json)", [record](const httplib::Request& request,
                                                          httplib::Response& response) {
        record("maintance", request.matches[2], response);
        // The status is the only sign that `record` found nothing; on success the text is already
        // in response.body.
        if (response.status == 404) return;
        // The built-in notice's end is a fixed moment that has long passed: a
        // maintenance of the local server ends an hour after it is asked about.
        nlohmann::json notice = nlohmann::json::parse(response.body, nullptr, false);
        // The parse is told not to throw: text that is not a JSON object goes out as it was read.
        if (!notice.is_object()) return;
        MaintanceData data;
        data.Time(notice.value("utc_time", std::string()));
        const engine::DateTime now = engine::DeviceClock::UtcNow();
        // A notice whose remaining time has no value counts as past, and gets the new end too.
        if (data.getRemainSecond(now).value_or(0) > 0) return;
        notice["utc_time"] = (now + engine::TimeSpan::FromHMS(1, 0, 0)).ToString("yyyyMMddHHmmss");
        response.set_content(notice.dump(), kJson);
    });
    server_->Get(
        R"(/KQ/([^/]+)/([^/]+)/config\.json)", [this](const httplib::Request&, httplib::Response& response) {
            std::optional<std::string> text = engine::Files::ReadAll(options_.records / "config.json");
            nlohmann::json config = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
            if (!config.is_object()) return NotFound(response);
            config["patchMode"] = !options_.bundles.empty();
            response.set_content(config.dump(), kJson);
        });
    server_->Get(
        R"(/KQ/([^/]+)/([^/]+)/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string path = request.matches[3];
            if (options_.bundles.empty() || !engine::Resources::IsAssetName(path)) return NotFound(response);
            const std::string fileName = path.substr(path.rfind('/') + 1);
            // Counted before the file is read, so a request for a missing bundle counts as well.
            // Counts and cuts go by the last path part: "ui/icons.bin" and "map/icons.bin" share
            // the entry "icons.bin".
            Count(fileName);
            std::optional<std::string> bytes = engine::Files::ReadAll(options_.bundles / path);
            if (!bytes) return NotFound(response);
            long long cut = -1;
            {
                std::lock_guard lock(mutex_);
                if (auto it = cuts_.find(fileName); it != cuts_.end()) cut = it->second;
            }
            // A cut at or beyond the file's size changes nothing, so the file is sent whole.
            if (cut < 0 || static_cast<size_t>(cut) >= bytes->size())
                return response.set_content(*bytes, "application/octet-stream");
            // The whole length is announced and only the head is sent: the client sees the connection
            // close early.
            auto body = std::make_shared<std::string>(std::move(*bytes));
            const size_t head = static_cast<size_t>(cut);
            response.set_content_provider(body->size(), "application/octet-stream",
                                          [body, head](size_t offset, size_t, httplib::DataSink& sink) {
                                              // With a cut of 300 on a 1000-byte file, the first
                                              // call writes bytes 0 to 299, and the next, at
                                              // offset 300, answers false, which makes httplib
                                              // give up the response. The shared pointer keeps the
                                              // bytes alive until then.
                                              if (offset >= head) return false;
                                              sink.write(body->data() + offset, head - offset);
                                              return true;
                                          });
        });
    // Started again, it listens where it did, as a server an operator restarts.
    const std::uint16_t wanted = options_.port ? options_.port : port_;
    const int bound = wanted == 0 ? server_->bind_to_any_port(options_.host)
                                  : (server_->bind_to_port(options_.host, wanted) ? wanted : -1);
    if (bound <= 0) {
        error = fmt::format("the content server cannot listen on {0}:{1}", options_.host, wanted);
        return false;
    }
    // Set before the thread starts and before the log line, as root() builds its address from it.
    port_ = static_cast<std::uint16_t>(bound);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    Log(fmt::format("content on {0}", root()));
    return true;
}

void ContentService::Stop() {
    // stop() makes listen_after_bind return, which lets join finish; the server is freed last
    // because the thread is still inside it until then. Calling Stop again, or without a Start,
    // does nothing.
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
}
