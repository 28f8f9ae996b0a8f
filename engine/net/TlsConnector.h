#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/net/TlsStream.h"

namespace engine {

class TlsContext;

// One asynchronous connect: on a worker thread it resolves the host, tries each resolved address
// in turn and runs the TLS handshake on the first that answers. The completion runs once, on that
// worker thread, with the open stream or the reason it failed; it must hand its result to the
// main thread itself. Destroying the connector cancels a connect still running and waits for the
// worker (at most a fraction of a second); the completion is then not called.
class TlsConnector {
  public:
    struct Outcome {
        std::unique_ptr<TlsStream> stream;  // null on failure
        std::string error;
    };
    using Completion = std::function<void(Outcome)>;

    TlsConnector(std::string host, std::uint16_t port, std::shared_ptr<TlsContext> context,
                 Completion completion, int timeoutMs = 5000);
    ~TlsConnector();
    TlsConnector(const TlsConnector&) = delete;
    TlsConnector& operator=(const TlsConnector&) = delete;

  private:
    static Outcome Run(const std::stop_token& stop, const std::string& host, std::uint16_t port,
                       const std::shared_ptr<TlsContext>& context, int timeoutMs);

    std::jthread worker_;
};

}  // namespace engine
