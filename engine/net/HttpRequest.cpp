#include "engine/net/HttpRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

struct Global {
    Global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    std::mutex mutex;
    std::filesystem::path authority;
};

Global& TheGlobal() {
    static Global global;
    return global;
}

}  // namespace

void HttpRequest::SetCertificateAuthority(std::filesystem::path file) {
    std::lock_guard lock(TheGlobal().mutex);
    TheGlobal().authority = std::move(file);
}

std::filesystem::path HttpRequest::certificateAuthority() {
    std::lock_guard lock(TheGlobal().mutex);
    return TheGlobal().authority;
}

std::unique_ptr<HttpRequest> HttpRequest::Get(std::string url, std::uint64_t maxBytes) {
    std::unique_ptr<HttpRequest> request(new HttpRequest(std::move(url), {}, maxBytes));
    request->thread_ = std::thread([r = request.get()] { r->Run(); });
    return request;
}

std::unique_ptr<HttpRequest> HttpRequest::GetToFile(std::string url, std::filesystem::path file,
                                                    std::uint64_t maxBytes) {
    std::unique_ptr<HttpRequest> request(new HttpRequest(std::move(url), std::move(file), maxBytes));
    request->thread_ = std::thread([r = request.get()] { r->Run(); });
    return request;
}

HttpRequest::HttpRequest(std::string url, std::filesystem::path file, std::uint64_t maxBytes)
    : url_(std::move(url)), file_(std::move(file)), authority_(certificateAuthority()), maxBytes_(maxBytes) {}

HttpRequest::~HttpRequest() {
    Abort();
    if (thread_.joinable()) thread_.join();
}

std::string HttpRequest::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

long HttpRequest::responseCode() const {
    std::lock_guard lock(mutex_);
    return responseCode_;
}

size_t HttpRequest::OnWrite(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<HttpRequest*>(self);
    const size_t bytes = size * count;
    if (bytes > r->maxBytes_ - r->received_.load(std::memory_order_relaxed)) {
        r->tooLong_ = true;
        return 0;
    }
    if (r->out_) {
        if (std::fwrite(data, 1, bytes, r->out_) != bytes) {
            r->writeFailed_ = true;
            return 0;
        }
    } else {
        r->text_.append(data, bytes);
    }
    r->received_.fetch_add(bytes, std::memory_order_relaxed);
    return bytes;
}

int HttpRequest::OnProgress(void* self, long long total, long long now, long long, long long) {
    auto* r = static_cast<HttpRequest*>(self);
    if (total > 0)
        r->progress_.store(static_cast<float>(static_cast<double>(now) / total), std::memory_order_relaxed);
    return r->abort_.load(std::memory_order_relaxed) ? 1 : 0;
}

void HttpRequest::Run() {
    std::string error;
    long code = 0;
    if (!file_.empty()) {
        out_ = std::fopen(file_.string().c_str(), "wb");
        if (!out_) error = fmt::format("cannot write {0}", file_.string());
    }
    if (error.empty()) {
        CURL* curl = curl_easy_init();
        char detail[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
        // A stalled transfer (under 1 byte a second for 30 s) fails instead of hanging the patch.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpRequest::OnWrite);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &HttpRequest::OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(
                             std::min<std::uint64_t>(maxBytes_, std::numeric_limits<curl_off_t>::max())));
        if (!authority_.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, authority_.string().c_str());
        CURLcode result = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        curl_easy_cleanup(curl);
        if (abort_.load(std::memory_order_relaxed))
            error = "aborted";
        else if (tooLong_ || result == CURLE_FILESIZE_EXCEEDED)
            error = fmt::format("the body is longer than the {0} bytes expected", maxBytes_);
        else if (writeFailed_)
            error = fmt::format("cannot write {0}", file_.string());
        else if (result != CURLE_OK)
            error = detail[0] ? detail : curl_easy_strerror(result);
        else if (code < 200 || code > 299)
            error = fmt::format("HTTP {0}", code);
    }
    if (out_ && std::fclose(out_) != 0 && error.empty())
        error = fmt::format("cannot write {0}", file_.string());
    out_ = nullptr;
    if (!error.empty() && !file_.empty()) {
        std::error_code ec;
        std::filesystem::remove(file_, ec);
    }
    {
        std::lock_guard lock(mutex_);
        error_ = std::move(error);
        responseCode_ = code;
    }
    if (error_.empty()) progress_.store(1.0f, std::memory_order_relaxed);
    done_.store(true, std::memory_order_release);
}

}  // namespace engine
