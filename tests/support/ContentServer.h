#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetBundle.h"
#include "server/ContentService.h"
#include "startup/PatchJson.h"

namespace testsupport {

// The content server on a free loopback port, serving a bundle folder of its own (removed with the
// object) that a test fills bundle by bundle. While it lives, the client trusts its certificate and
// its root is the content server root (ABConfig::svrName).
class ContentServer {
  public:
    explicit ContentServer(std::uint16_t lobbyPort = 0);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    ContentService& service() { return *service_; }
    ContentService* operator->() { return service_.get(); }
    const std::filesystem::path& bundles() const { return bundles_; }
    // The manifest as served.
    const PatchJson& manifest() const { return manifest_; }

    // Packs the files as the bundle `name`, serves it and lists it in the manifest (in place when it
    // was listed); returns its entry.
    PatchData Publish(const std::string& name, const std::vector<engine::AssetBundle::Entry>& files);
    // Lists an entry as it stands (for entries the client must refuse).
    void List(const PatchData& entry);
    // Drops the bundle from the manifest (its file stays).
    void Drop(const std::string& name);
    // Serves other bytes for a listed bundle, its manifest entry unchanged.
    void Corrupt(const std::string& name, const std::string& bytes);
    // The manifest's address: "{root}/{version}/{market}/patch.json" for any version and market.
    std::string ManifestUrl() const;

  private:
    void WriteManifest();

    std::filesystem::path folder_;
    std::filesystem::path bundles_;
    PatchJson manifest_;
    std::unique_ptr<ContentService> service_;
    std::string previousRoot_;
    std::filesystem::path previousAuthority_;
};

}  // namespace testsupport
