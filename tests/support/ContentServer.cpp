/*
 * Runs a content service over a temporary folder and points the client's global settings at it for
 * the object's lifetime. Publish, List and Drop change the manifest in memory and write it out
 * again, while Corrupt rewrites only a bundle file, so that listing and content disagree.
 */
#include "tests/support/ContentServer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

#include "engine/Files.h"
#include "engine/Resources.h"
#include "engine/net/HttpRequest.h"
#include "foundation/ABUtil.h"
#include "server/ServerCertificate.h"
#include "startup/ABConfig.h"

namespace testsupport {

ContentServer::ContentServer(std::uint16_t lobbyPort) {
    static std::atomic<int> counter{0};
    // The process id separates parallel test runs and the counter separates servers within one;
    // leftovers under a reused id are removed next.
    folder_ = std::filesystem::temp_directory_path() /
              ("baseball-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder_);
    bundles_ = folder_ / "served";
    std::filesystem::create_directories(bundles_ / "bundles");
    WriteManifest();
    ContentService::Options options;
    options.dataDir = folder_ / "cert";
    options.records = engine::Resources::contentRoot();
    options.bundles = bundles_;
    options.lobbyPort = lobbyPort;
    options.log = [](std::string_view) {};
    service_ = std::make_unique<ContentService>(options);
    std::string error;
    EXPECT_TRUE(service_->Start(error)) << "the content server did not start: " << error;
    // The old values are saved before being replaced. Servers that overlap must end in reverse
    // order, or the older one's settings are restored too early.
    previousRoot_ = ABConfig::svrName;
    previousAuthority_ = engine::HttpRequest::certificateAuthority();
    ABConfig::svrName = service_->root();
    engine::HttpRequest::SetCertificateAuthority(options.dataDir / ServerCertificate::CertificateFile);
}

ContentServer::~ContentServer() {
    // The service goes first because it serves from the folder removed below.
    service_.reset();
    ABConfig::svrName = previousRoot_;
    engine::HttpRequest::SetCertificateAuthority(previousAuthority_);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

PatchData ContentServer::Publish(const std::string& name,
                                 const std::vector<engine::AssetBundle::Entry>& files) {
    std::optional<std::string> pack = engine::AssetBundle::Build(files);
    EXPECT_TRUE(pack.has_value()) << name;
    // The bundle is written before the manifest that lists it, and the entry's hash and size come
    // from the same bytes.
    EXPECT_TRUE(engine::Files::WriteAtomic(bundles_ / "bundles" / (name + ".g"), pack.value_or("")));
    PatchData entry{"bundles", name, ABUtil::FileHash(pack.value_or("")), "",
                    static_cast<std::int64_t>(pack->size())};
    manifest_.UpdateData(entry);
    WriteManifest();
    return entry;
}

void ContentServer::List(const PatchData& entry) {
    manifest_.UpdateData(entry);
    WriteManifest();
}

void ContentServer::Drop(const std::string& name) {
    manifest_.Delete(name);
    WriteManifest();
}

void ContentServer::Corrupt(const std::string& name, const std::string& bytes) {
    EXPECT_TRUE(engine::Files::WriteAtomic(bundles_ / "bundles" / (name + ".g"), bytes));
}

std::string ContentServer::ManifestUrl() const { return ABConfig::svrName + "/100/Other/patch.json"; }

void ContentServer::WriteManifest() {
    EXPECT_TRUE(engine::Files::WriteAtomic(bundles_ / "patch.json", manifest_.ToText()));
}

}  // namespace testsupport
