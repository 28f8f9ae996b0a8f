#pragma once
#include <filesystem>
#include <string>

// A bundle folder as make-bundles writes it and the content server serves it ("patch.json" and
// each bundle at "{dir}/{bundleName}.g"), registered with the asset loader as the login registers
// downloaded bundles: for running the game on bundles without a server.
class BundleFolder {
  public:
    // Checks every listed bundle's MD5 against the manifest, reads it and registers it under its
    // name. The number registered, or -1 with `error` naming the first bundle that failed (then
    // none is registered).
    static int Register(const std::filesystem::path& folder, std::string& error);
};
