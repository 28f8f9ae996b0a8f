#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class SSLServer;
}

// The content server over HTTPS, under the root "https://HOST:PORT/KQ", with the certificate of
// the game server's data folder:
//   KQ/{version}/{market}/config.json      the common configuration (patch mode when bundles are served)
//   KQ/whitelist|market|server/{name}.json the white list, market and server records
//   KQ/{version}/{name}.json               the maintenance notice (an end already past is served as
//                                          an hour from now)
//   KQ/{version}/{market}/patch.json       the manifest of the bundle folder
//   KQ/{version}/{market}/{dir}/{file}     a bundle of that folder
// The records are the built-in ones of the records folder; the server record named "local" points
// at the lobby listener. Any version and market folder is served the same content. Only files
// inside the bundle folder are served: a path with "..", a backslash or an empty part is refused.
class ContentService {
  public:
    struct Options {
        std::string host = "127.0.0.1";
        std::uint16_t port = 0;         // 0: a free port chosen by the system
        std::filesystem::path dataDir;  // holds the certificate and its key
        std::filesystem::path records;  // config.json, whitelist/, market/, server/, maintance/
        std::filesystem::path bundles;  // made by make-bundles; empty: no patching
        std::uint16_t lobbyPort = 0;
        std::function<void(std::string_view)> log;
    };

    explicit ContentService(Options options);
    ~ContentService();
    ContentService(const ContentService&) = delete;
    ContentService& operator=(const ContentService&) = delete;

    // Binds and starts serving on a thread of its own; false, with `error` set, when it cannot.
    // After a Stop it binds the port it had.
    bool Start(std::string& error);
    void Stop();

    std::uint16_t port() const { return port_; }
    // "https://HOST:PORT/KQ".
    std::string root() const;

    // From now on, the bundle file of that name is sent only up to `bytes` bytes before the
    // connection is closed (a server going down mid-transfer); a negative count sends it whole again.
    void CutAfter(const std::string& fileName, long long bytes);
    // How many times a file of the bundle folder (or "patch.json") was asked for.
    int Requests(const std::string& fileName) const;

  private:
    void Log(std::string_view line) const;
    void Count(const std::string& fileName);

    Options options_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, long long, std::less<>> cuts_;
    std::map<std::string, int, std::less<>> requests_;
};
