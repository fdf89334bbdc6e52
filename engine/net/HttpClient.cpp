/*
 * Runs HTTP exchanges on one worker thread per client and hands the results back to the thread
 * that polls. A request goes from Send through the incoming queue to the worker, which gives it a
 * curl easy handle, drives it with the multi handle and puts the response in the done queue; Poll
 * then finds the callback and runs it. One mutex guards the queues, the cancel list and the stop
 * flag, while callbacks stay on the main thread and running transfers on the worker until it has
 * been joined.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine::net {

namespace {

std::atomic<std::uint64_t> gSockets{0};
std::atomic<std::uint64_t> gClients{0};

// curl_global_init is not thread-safe: run it once, before the first client's worker starts.
void GlobalInitOnce() {
    static const bool ok = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    if (!ok) Log::Error("HTTP: libcurl could not be initialised; every request will fail");
}

// Takes the place of curl's own socket creation so that each successful open is counted; a failed
// one goes back to curl as CURL_SOCKET_BAD, uncounted.
curl_socket_t OpenSocket(void*, curlsocktype, curl_sockaddr* addr) {
    const curl_socket_t s = ::socket(addr->family, addr->socktype, addr->protocol);
    if (s != CURL_SOCKET_BAD) gSockets.fetch_add(1, std::memory_order_relaxed);
    return s;
}

// Sets why only when it returns false. Send reports each of these failures as BadUrl, a bad method
// or header included, with why as the error text.
bool ValidRequest(const HttpRequest& r, std::string& why) {
    const bool http = r.url.rfind("http://", 0) == 0 || r.url.rfind("https://", 0) == 0;
    if (!http) {
        why = "only http:// and https:// addresses are used";
        return false;
    }
    if (r.url.size() <= 8 || r.url.find_first_of(" \r\n\t") != std::string::npos) {
        why = "malformed address";
        return false;
    }
    if (r.connectTimeout.count() <= 0 || r.timeout.count() <= 0) {
        why = "time-outs must be above 0";
        return false;
    }
    if (r.method.empty() || r.method.find_first_of(" \r\n") != std::string::npos) {
        why = "bad method";
        return false;
    }
    // A line break in a name or value would end the header early and start another one, and a
    // colon in the name would move the split between name and value.
    for (const HttpHeader& h : r.headers)
        if (h.name.empty() || h.name.find_first_of(":\r\n") != std::string::npos ||
            h.value.find_first_of("\r\n") != std::string::npos) {
            why = "bad header";
            return false;
        }
    return true;
}

HttpError ErrorOf(CURLcode code, bool tooLarge) {
    // When OnBody refuses a chunk, curl reports a write error, which would fall through to Network
    // below; the flag keeps the real cause.
    if (tooLarge) return HttpError::TooLarge;
    switch (code) {
        case CURLE_OK: return HttpError::None;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpError::BadUrl;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT: return HttpError::Connect;
        case CURLE_OPERATION_TIMEDOUT: return HttpError::Timeout;
        case CURLE_FILESIZE_EXCEEDED: return HttpError::TooLarge;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_ENGINE_INITFAILED: return HttpError::Tls;
        default: return HttpError::Network;
    }
}

}  // namespace

struct HttpClient::Impl {
    // One exchange on the worker.
    struct Transfer {
        RequestId id = kNoRequest;
        HttpRequest request;
        CURL* easy = nullptr;
        curl_slist* headerList = nullptr;
        HttpResponse response;
        bool tooLarge = false;
        char errorBuffer[CURL_ERROR_SIZE] = {};
        std::chrono::steady_clock::time_point started;
    };

    // Shared between the threads (guarded by mutex).
    mutable std::mutex mutex;
    std::deque<std::unique_ptr<Transfer>> incoming;
    std::vector<RequestId> cancels;
    std::deque<std::pair<RequestId, HttpResponse>> done;
    bool stop = false;

    // Main thread only.
    std::unordered_map<RequestId, Callback> callbacks;
    RequestId nextId = 1;

    // Worker only.
    CURLM* multi = nullptr;
    // Keyed by easy handle because that is what curl's completion messages carry. The unique_ptr
    // keeps each Transfer at one address, which curl needs: it holds pointers to the transfer, its
    // error buffer and its request body.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> running;
    std::thread worker;

    Impl() {
        GlobalInitOnce();
        multi = curl_multi_init();
        // Started last: Run reads multi without a lock, and the pointer stays unchanged until the
        // worker has been joined.
        worker = std::thread([this] { Run(); });
    }

    ~Impl() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        if (multi) curl_multi_wakeup(multi);
        if (worker.joinable()) worker.join();
        // The worker has ended, so its map can be touched here. Easy handles have to leave the
        // multi handle before that is cleaned up.
        for (auto& [easy, t] : running) Release(*t);
        running.clear();
        if (multi) curl_multi_cleanup(multi);
    }

    // Frees the curl side of a transfer and nulls the pointers, so a second call does nothing. The
    // header list goes last because the easy handle refers to it without a copy. Also used after a
    // failed Begin, when either may be missing.
    void Release(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.headerList) curl_slist_free_all(t.headerList);
        t.headerList = nullptr;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        const size_t n = size * count;
        // A body of exactly maxBodyBytes passes. With a limit of 1000 and 900 bytes held, a chunk
        // of 100 is kept and one of 101 is refused whole.
        if (t.response.body.size() + n > t.request.maxBodyBytes) {
            t.tooLarge = true;
            return 0;  // curl stops the transfer
        }
        t.response.body.append(data, n);
        return n;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        const size_t n = size * count;
        AddHeaderLine(t.response.headers, std::string_view(data, n));
        return n;
    }

    // Returns false without cleaning up; Run then calls Release, which copes with whatever was set
    // before the failure.
    bool Begin(Transfer& t) {
        CURL* e = curl_easy_init();
        if (!e) return false;
        t.easy = e;
        t.started = std::chrono::steady_clock::now();
        const HttpRequest& r = t.request;
        curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.connectTimeout.count()));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout.count()));
        // Refuses a reply early when its announced length is over the limit; OnBody covers replies
        // that announce none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
        curl_easy_setopt(e, CURLOPT_USERAGENT, "zentaro/0.1");
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
        curl_easy_setopt(e, CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
        if (r.method == "GET") {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        } else if (r.method == "POST") {
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());  // t.request outlives the transfer
        } else {
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
            if (!r.body.empty()) {
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
            }
        }
        // No "Expect: 100-continue" pause before a body: the servers answer at once.
        t.headerList = curl_slist_append(t.headerList, "Expect:");
        for (const HttpHeader& h : r.headers) {
            // curl takes "X-Flag;" as a header with an empty value, whereas "X-Flag:" would mean
            // leaving the header out.
            const std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
            t.headerList = curl_slist_append(t.headerList, line.c_str());
        }
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
        return curl_multi_add_handle(multi, e) == CURLM_OK;
    }

    // Has to run before Release, since the status is read from the easy handle. On failure the
    // partial body is dropped, but headers already received stay in the response.
    void Finish(Transfer& t, CURLcode code) {
        HttpResponse& resp = t.response;
        resp.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t.started).count();
        resp.error = ErrorOf(code, t.tooLarge);
        if (resp.error == HttpError::None) {
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &resp.status);
        } else {
            resp.status = 0;
            resp.body.clear();
            resp.errorText = t.tooLarge ? "more than " + std::to_string(t.request.maxBodyBytes) + " bytes"
                             : t.errorBuffer[0] ? std::string(t.errorBuffer)
                                                : std::string(curl_easy_strerror(code));
        }
    }

    void Deliver(RequestId id, HttpResponse response) {
        std::lock_guard lock(mutex);
        done.emplace_back(id, std::move(response));
    }

    void Run() {
        while (true) {
            std::deque<std::unique_ptr<Transfer>> fresh;
            std::vector<RequestId> dropped;
            {
                // Both lists are taken under one lock, and swapping keeps it short: the curl work
                // below runs without it, so Send and Cancel need not wait for that work.
                std::lock_guard lock(mutex);
                // Open transfers stay in running for the destructor to release.
                if (stop) return;
                fresh.swap(incoming);
                dropped.swap(cancels);
            }
            for (auto& t : fresh) {
                Transfer* raw = t.get();
                if (!multi || !Begin(*raw)) {
                    HttpResponse r;
                    r.error = HttpError::Network;
                    r.errorText = "the transfer could not be set up";
                    Release(*raw);
                    Deliver(raw->id, std::move(r));
                    continue;
                }
                running.emplace(raw->easy, std::move(t));
            }
            // Runs after the fresh transfers are started, so a request both sent and cancelled
            // before this pass is found here. An id that already finished matches nothing.
            for (RequestId id : dropped)
                for (auto it = running.begin(); it != running.end(); ++it)
                    if (it->second->id == id) {
                        Release(*it->second);
                        running.erase(it);
                        break;
                    }
            if (!multi) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                continue;
            }
            int stillRunning = 0;
            curl_multi_perform(multi, &stillRunning);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = running.find(msg->easy_handle);
                if (it == running.end()) continue;
                Transfer& t = *it->second;
                // The result is read before Release, because removing the easy handle invalidates
                // the message.
                Finish(t, msg->data.result);
                Deliver(t.id, std::move(t.response));
                Release(t);
                running.erase(it);
            }
            // Waits at most 200 ms, less on socket activity or a wakeup from Send, Cancel or the
            // destructor.
            curl_multi_poll(multi, nullptr, 0, 200, nullptr);
        }
    }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    gClients.fetch_add(1, std::memory_order_relaxed);
}

HttpClient::~HttpClient() = default;

RequestId HttpClient::Send(HttpRequest request, Callback callback) {
    const RequestId id = impl_->nextId++;
    impl_->callbacks.emplace(id, std::move(callback));
    std::string why;
    if (!ValidRequest(request, why)) {
        HttpResponse r;
        r.error = HttpError::BadUrl;
        r.errorText = why;
        // Goes through the done queue so that the callback runs from Poll and not from inside
        // Send.
        impl_->Deliver(id, std::move(r));
        return id;
    }
    auto t = std::make_unique<Impl::Transfer>();
    t->id = id;
    t->request = std::move(request);
    {
        std::lock_guard lock(impl_->mutex);
        impl_->incoming.push_back(std::move(t));
    }
    if (impl_->multi) curl_multi_wakeup(impl_->multi);
    return id;
}

void HttpClient::Cancel(RequestId id) {
    // Erasing the callback is what cancels; the message to the worker only ends the transfer
    // early. A response already in done is skipped by Poll.
    if (impl_->callbacks.erase(id) == 0) return;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->cancels.push_back(id);
    }
    if (impl_->multi) curl_multi_wakeup(impl_->multi);
}

std::size_t HttpClient::Poll() {
    std::deque<std::pair<RequestId, HttpResponse>> finished;
    {
        std::lock_guard lock(impl_->mutex);
        if (impl_->done.empty()) return 0;
        // The lock is released before callbacks run, because a callback may call Send, which takes
        // the same mutex.
        finished.swap(impl_->done);
    }
    std::size_t ran = 0;
    for (auto& [id, response] : finished) {
        // Looked up for each response in turn, so a callback that cancels a later one in this
        // batch still stops it.
        auto it = impl_->callbacks.find(id);
        if (it == impl_->callbacks.end()) continue;  // cancelled
        // Taken out of the map first, because the callback may send or cancel requests and so
        // change the map.
        Callback cb = std::move(it->second);
        impl_->callbacks.erase(it);
        if (cb) cb(response);
        ++ran;
    }
    return ran;
}

std::size_t HttpClient::Pending() const { return impl_->callbacks.size(); }

std::uint64_t HttpClient::SocketsOpened() { return gSockets.load(std::memory_order_relaxed); }
std::uint64_t HttpClient::ClientsCreated() { return gClients.load(std::memory_order_relaxed); }

}  // namespace engine::net
