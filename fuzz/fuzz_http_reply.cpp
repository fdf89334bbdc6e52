// An HTTP reply as the transport hands it over: header lines (up to the first empty line), then
// the body. The lines go through the client's header reading; the remote-config client's uses of
// a reply (Retry-After, ETag, the body) and the log forms follow.
#include <charconv>
#include <string>

#include "engine/net/HttpRequest.h"
#include "fuzz/FuzzSupport.h"
#include "services/RemoteConfigClient.h"

namespace {
int Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    std::string_view text = fuzz::Text(data, size);
    engine::net::HttpResponse r;
    r.status = 200;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end);
        if (line == "\r\n" || line == "\n") break;
        engine::net::AddHeaderLine(r.headers, line);
    }
    r.body = std::string(text);
    const std::string after = r.Header("retry-after");
    long long wait = 0;
    std::from_chars(after.data(), after.data() + after.size(), wait);
    (void)r.Header("etag");
    (void)r.Describe();
    (void)engine::net::HostOf(r.Header("location"));
    (void)engine::net::FormUrlEncode({{"etag", r.Header("etag")}, {"body", r.body}});
    bool keep = false;
    services::Entries entries;
    std::string why;
    (void)services::RemoteConfigClient::ReadPayload(r.body, keep, entries, why);
    return 0;
}
}  // namespace

ZEN_FUZZ_TARGET(http_reply, Run);
