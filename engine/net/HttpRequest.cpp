/*
 * Runs each GET on its own thread with a libcurl handle drawn from a small shared pool. Get and
 * GetToFile start Run, which sets the handle up, lets libcurl call OnWrite and OnProgress on that
 * same thread, hands the handle back and then publishes the outcome. The pool, its closing thread
 * and the certificate authority share one mutex in Global. The polling side reads atomics while
 * the transfer runs, and done_ is set last so that whoever sees it also sees the finished body.
 */
#include "engine/net/HttpRequest.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/SharedLibrary.h"

namespace engine {
namespace {

// libcurl and the thirty libraries it needs are opened by the first request, not at start-up: a
// headless match makes none, and loading them was most of what its dynamic loader did.
struct Curl {
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_reset) easy_reset = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    std::string error;  // why it cannot be used; empty when it can
};

// Never destroyed: the idle handles are closed through it when the program ends.
const Curl& TheCurl() {
    static const Curl* const curl = new Curl([] {
        Curl c;
        SharedLibrary library("libcurl.so.4");
        decltype(&curl_global_init) global_init = nullptr;
        library.Bind(global_init, "curl_global_init");
        library.Bind(c.easy_init, "curl_easy_init");
        library.Bind(c.easy_setopt, "curl_easy_setopt");
        library.Bind(c.easy_perform, "curl_easy_perform");
        library.Bind(c.easy_getinfo, "curl_easy_getinfo");
        library.Bind(c.easy_cleanup, "curl_easy_cleanup");
        library.Bind(c.easy_reset, "curl_easy_reset");
        library.Bind(c.easy_strerror, "curl_easy_strerror");
        c.error = library.error();
        if (c.error.empty() && global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            c.error = "curl_global_init failed";
        return c;
    }());
    return *curl;
}

// Finished requests leave their handles here with the connections they hold open, so that a
// request soon after (a patch's next bundle) skips the connect and the TLS handshake. A handle left
// unused for kIdleTime is closed, so that a server going down does not wait on its connection.
constexpr std::size_t kIdleHandles = 8;
constexpr std::chrono::milliseconds kIdleTime{200};

struct Idle {
    CURL* curl;
    std::chrono::steady_clock::time_point since;
};

struct Global {
    ~Global() {
        {
            // stopping is set under the mutex so that the closer cannot miss it between testing
            // the flag and starting to wait.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        if (closer.joinable()) closer.join();
        for (const Idle& handle : idle) TheCurl().easy_cleanup(handle.curl);
    }
    // Closes each idle handle once its time is up; the oldest come first.
    void CloseIdle() {
        std::unique_lock lock(mutex);
        while (!stopping) {
            if (idle.empty()) {
                changed.wait(lock);
                continue;
            }
            // A wake-up before the deadline may mean a new handle, a stop or nothing, so the loop
            // looks at everything afresh. With handles given back at 0 and 150 ms, the first is
            // closed at about 200 ms and the second at about 350.
            if (changed.wait_until(lock, idle.front().since + kIdleTime) == std::cv_status::no_timeout)
                continue;
            std::vector<CURL*> done;
            const auto now = std::chrono::steady_clock::now();
            // The front may have been taken during the wait, so its age is tested again; GiveBack
            // stamps and appends under the mutex, which keeps the list sorted by time.
            while (!idle.empty() && idle.front().since + kIdleTime <= now) {
                done.push_back(idle.front().curl);
                idle.erase(idle.begin());
            }
            // Closing a handle can close network connections, so it is done without the mutex that
            // other requests need to start and finish.
            lock.unlock();
            for (CURL* curl : done) TheCurl().easy_cleanup(curl);
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    std::thread closer;
    std::filesystem::path authority;
    std::vector<Idle> idle;
};

Global& TheGlobal() {
    static Global global;
    return global;
}

CURL* TakeHandle() {
    Global& global = TheGlobal();
    {
        std::lock_guard lock(global.mutex);
        if (!global.idle.empty()) {
            // The handle given back last has the most idle time left, and taking from the back
            // keeps the oldest at the front for CloseIdle.
            CURL* curl = global.idle.back().curl;
            global.idle.pop_back();
            return curl;
        }
    }
    return TheCurl().easy_init();
}

void GiveBack(CURL* curl) {
    // A reset keeps the handle's open connections and TLS sessions, and drops this request's options.
    TheCurl().easy_reset(curl);
    Global& global = TheGlobal();
    {
        std::lock_guard lock(global.mutex);
        if (global.idle.size() < kIdleHandles) {
            global.idle.push_back({curl, std::chrono::steady_clock::now()});
            // The closer starts with the first handle given back; joinable is tested under the
            // mutex, so two requests finishing together start one thread.
            if (!global.closer.joinable()) global.closer = std::thread([&global] { global.CloseIdle(); });
            global.changed.notify_all();
            return;
        }
    }
    TheCurl().easy_cleanup(curl);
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
    // The thread may hold a bare pointer because the destructor joins it before any member goes.
    request->thread_ = std::thread([r = request.get()] { r->Run(); });
    return request;
}

std::unique_ptr<HttpRequest> HttpRequest::GetToFile(std::string url, std::filesystem::path file,
                                                    std::uint64_t maxBytes) {
    std::unique_ptr<HttpRequest> request(new HttpRequest(std::move(url), std::move(file), maxBytes));
    request->thread_ = std::thread([r = request.get()] { r->Run(); });
    return request;
}

// The authority is copied here, so a later SetCertificateAuthority does not reach a request
// already made.
HttpRequest::HttpRequest(std::string url, std::filesystem::path file, std::uint64_t maxBytes)
    : url_(std::move(url)), file_(std::move(file)), authority_(certificateAuthority()), maxBytes_(maxBytes) {}

HttpRequest::~HttpRequest() {
    // Abort only sets a flag that OnProgress reads, so the join lasts until libcurl next calls it
    // or the transfer ends by itself.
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

// libcurl's write callback: returning fewer bytes than offered makes the transfer fail, and the
// flags tell Run why.
size_t HttpRequest::OnWrite(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<HttpRequest*>(self);
    const size_t bytes = size * count;
    // The subtraction cannot wrap, since received_ never passes maxBytes_, while a sum could
    // overflow for a huge bound. With a bound of 100 and 90 received, a chunk of 10 is kept and
    // one of 11 ends the transfer.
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
    // total is 0 while the length is unknown; 25 of 100 bytes gives 0.25. A non-zero return makes
    // libcurl stop the transfer.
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
    const Curl& api = TheCurl();
    if (error.empty() && !api.error.empty()) error = fmt::format("libcurl cannot be used ({0})", api.error);
    CURL* curl = error.empty() ? TakeHandle() : nullptr;
    if (error.empty() && !curl) error = "libcurl could not start a transfer";
    if (curl) {
        char detail[CURL_ERROR_SIZE] = {};
        api.easy_setopt(curl, CURLOPT_URL, url_.c_str());
        api.easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
        api.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Other schemes libcurl knows, such as file:, are refused. Redirects are not followed by
        // default, so a 301 ends below as the error "HTTP 301".
        api.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        api.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
        // A stalled transfer (under 1 byte a second for 30 s) fails instead of hanging the patch.
        api.easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        api.easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
        api.easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpRequest::OnWrite);
        api.easy_setopt(curl, CURLOPT_WRITEDATA, this);
        api.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &HttpRequest::OnProgress);
        api.easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        // The progress callback is off by default, and without it neither downloadProgress nor
        // Abort would work.
        api.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        // Refuses an announced length over the bound; OnWrite covers a body that announces none.
        // The clamp keeps a bound above the signed maximum from turning negative.
        api.easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                        static_cast<curl_off_t>(
                            std::min<std::uint64_t>(maxBytes_, std::numeric_limits<curl_off_t>::max())));
        if (!authority_.empty()) api.easy_setopt(curl, CURLOPT_CAINFO, authority_.string().c_str());
        CURLcode result = api.easy_perform(curl);
        api.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        GiveBack(curl);
        // An abort or a refused write shows in result only as a general callback or write error,
        // so the flags are looked at first to give the real cause.
        if (abort_.load(std::memory_order_relaxed))
            error = "aborted";
        else if (tooLong_ || result == CURLE_FILESIZE_EXCEEDED)
            error = fmt::format("the body is longer than the {0} bytes expected", maxBytes_);
        else if (writeFailed_)
            error = fmt::format("cannot write {0}", file_.string());
        else if (result != CURLE_OK)
            error = detail[0] ? detail : api.easy_strerror(result);
        else if (code < 200 || code > 299)
            error = fmt::format("HTTP {0}", code);
    }
    // An open file is closed whatever error holds. fclose writes out the last buffered bytes, so
    // it can still turn a finished transfer into a failed one.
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
    // The release pairs with the acquire in isDone, which is what makes text_ readable without the
    // mutex; the body must not change after this.
    done_.store(true, std::memory_order_release);
}

}  // namespace engine
