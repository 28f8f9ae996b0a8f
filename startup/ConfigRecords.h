#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Component;
}

// Fetches the configuration records. Each record has two places: a built-in text resource (its
// local path, in local-configuration mode; the answer comes at once, with the text or "{0} not
// exists asset") and an address on the content server root (ABConfig::svrName), fetched over
// HTTPS. A record's name comes from the common configuration and must be a bare name: any other
// gives places that load nothing.
class ConfigRecords {
  public:
    // The longest record or manifest text taken from the content server.
    static constexpr std::uint64_t kMaxText = 4u << 20;

    struct Answer {
        bool isOk = false;
        std::string resultStr;  // the text, or the error
    };
    using OnAnswer = std::function<void(const Answer&)>;

    struct Record {
        std::string localPath;
        std::string remoteUri;
    };

    // The common configuration: "config", or "{root}/{version}/{market}/config.json".
    static Record Common(std::string_view versionShort, std::string_view market);
    // "whitelist/{name}", or "{root}/whitelist/{name}.json"; market and server records alike.
    static Record WhiteList(const std::string& name) { return InFolder("whitelist", name); }
    static Record Market(const std::string& name) { return InFolder("market", name); }
    static Record Server(const std::string& name) { return InFolder("server", name); }
    // "maintance/{name}", or "{root}/{version}/{name}.json" (no market folder).
    static Record Maintance(std::string_view versionShort, const std::string& name);

    // The record from the built-in resources when isLocal, else from the content server; a remote
    // answer comes through a routine of host (none when the host is destroyed first).
    static void Fetch(engine::Component& host, const Record& record, bool isLocal, OnAnswer onAnswer);
    static void Load(const std::string& path, const OnAnswer& onAnswer);
    // An HTTP(S) GET of the address whose body is read as text, answered on the main thread by a
    // routine of `host` (no answer when the host is destroyed first): the body, or the request's
    // error text. A body over kMaxText bytes is such an error.
    static void LoadRemoteUri(engine::Component& host, std::string url, OnAnswer onAnswer);

  private:
    static Record InFolder(const char* folder, const std::string& name);
};
