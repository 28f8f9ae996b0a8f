#pragma once
#include <functional>
#include <string>

namespace engine {
class Component;
}

// Fetches the configuration records by their paths. In local-configuration mode a record is the
// built-in text resource at its local path; the answer comes at once, with the text or "{0} not
// exists asset". Remote records and the patch manifest come from the content server.
class ConfigRecords {
  public:
    struct Answer {
        bool isOk = false;
        std::string resultStr;  // the text, or the error
    };
    using OnAnswer = std::function<void(const Answer&)>;

    // The local paths of the records. A record's name comes from the common configuration and must
    // be a bare name: any other gives a path that loads nothing.
    static std::string CommonPath() { return "config"; }
    static std::string WhiteListPath(const std::string& name) { return InFolder("whitelist", name); }
    static std::string MarketPath(const std::string& name) { return InFolder("market", name); }
    static std::string ServerPath(const std::string& name) { return InFolder("server", name); }
    static std::string MaintancePath(const std::string& name) { return InFolder("maintance", name); }

    static void Load(const std::string& path, const OnAnswer& onAnswer);
    // An HTTP(S) GET of the address whose body is read as text, answered on the main thread by a
    // routine of `host` (no answer when the host is destroyed first): the body, or the request's
    // error text.
    static void LoadRemoteUri(engine::Component& host, std::string url, OnAnswer onAnswer);

  private:
    static std::string InFolder(const char* folder, const std::string& name);
};
