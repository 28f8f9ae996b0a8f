#pragma once
#include <filesystem>
#include <string>

// The local server's TLS identity: a self-signed certificate for "localhost", 127.0.0.1 and ::1
// with its private key, written to the data folder at first start and reused after. Clients
// trust the certificate file itself as their certificate authority.
class ServerCertificate {
  public:
    static constexpr const char* CertificateFile = "server-cert.pem";
    static constexpr const char* KeyFile = "server-key.pem";

    // Makes both files when either is missing (the key readable by its owner only); false, with
    // `error` set, when they cannot be made.
    static bool Ensure(const std::filesystem::path& dataDir, std::string& error);
};
