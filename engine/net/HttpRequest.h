#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// An HTTP GET through libcurl on a thread of its own, polled by the main thread each frame (the
// game's web request): the body as text, or written straight to a file, with a download fraction
// while it runs. HTTPS peers are verified against the system's authorities, or against the one
// certificate authority file set here (the local server's self-signed certificate). A status
// other than 2xx, a cut connection or a body shorter than its announced length is an error, and so
// is a body longer than the request's bound, announced or received: the transfer stops there. A
// file request that fails leaves no file behind.
class HttpRequest {
  public:
    // The certificate authority HTTPS peers are verified against; empty: the system's.
    static void SetCertificateAuthority(std::filesystem::path file);
    static std::filesystem::path certificateAuthority();

    // Starts a GET whose body, at most `maxBytes`, is kept as text.
    static std::unique_ptr<HttpRequest> Get(std::string url, std::uint64_t maxBytes);
    // Starts a GET whose body, at most `maxBytes`, is written to `file` (created or truncated).
    static std::unique_ptr<HttpRequest> GetToFile(std::string url, std::filesystem::path file,
                                                  std::uint64_t maxBytes);

    ~HttpRequest();  // aborts a transfer still running and waits for its thread
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& url() const { return url_; }
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // Received over announced bytes, 0 while the length is unknown; 1 once done without error.
    float downloadProgress() const { return progress_.load(std::memory_order_relaxed); }
    std::uint64_t downloadedBytes() const { return received_.load(std::memory_order_relaxed); }
    // Once done: an empty text on success, else what went wrong.
    std::string error() const;
    long responseCode() const;
    // Once done: the body of a text request.
    const std::string& text() const { return text_; }
    // Stops the transfer; the request ends with the error "aborted".
    void Abort() { abort_.store(true, std::memory_order_relaxed); }

  private:
    HttpRequest(std::string url, std::filesystem::path file, std::uint64_t maxBytes);
    void Run();
    static size_t OnWrite(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, long long total, long long now, long long, long long);

    std::string url_;
    std::filesystem::path file_;
    std::filesystem::path authority_;
    std::uint64_t maxBytes_;
    bool tooLong_ = false;
    std::string text_;
    std::FILE* out_ = nullptr;
    bool writeFailed_ = false;
    std::atomic<bool> done_{false};
    std::atomic<bool> abort_{false};
    std::atomic<float> progress_{0.0f};
    std::atomic<std::uint64_t> received_{0};
    mutable std::mutex mutex_;
    std::string error_;
    long responseCode_ = 0;
    std::thread thread_;
};

}  // namespace engine
