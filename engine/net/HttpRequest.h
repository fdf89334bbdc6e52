#pragma once
// HttpRequest / HttpResponse: one HTTP exchange as the game's HTTP client sees it.
//
// Every request carries its own limits: a connect time-out, a total time-out for the whole
// exchange (a server that drips one byte a second is cut off there), and the largest body the
// caller will accept. Redirects are never followed (a 3xx is handed back as a response), and only
// http:// and https:// addresses are accepted.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    std::string method = "GET";  ///< "GET", "POST", ... (upper case)
    std::string url;             ///< http:// or https:// only
    std::vector<HttpHeader> headers;
    std::string body;  ///< sent as is; set a Content-Type header to match
    std::chrono::milliseconds connectTimeout{5000};  ///< > 0
    std::chrono::milliseconds timeout{10000};        ///< the whole exchange, > 0
    std::size_t maxBodyBytes = 1u << 20;             ///< a longer reply fails as TooLarge
};

// Why an exchange failed before an HTTP status could be judged.
enum class HttpError {
    None,       ///< a response arrived (any status)
    BadUrl,     ///< not an http(s) address, or malformed
    Connect,    ///< refused, unreachable, or the name did not resolve
    Timeout,    ///< connect or total time-out
    TooLarge,   ///< the body passed maxBodyBytes
    Tls,        ///< the TLS handshake or the certificate check failed
    Network,    ///< anything else on the wire (reset, truncated, bad framing)
    Shutdown,   ///< the client was stopped before the exchange ended
};

const char* ToString(HttpError e);

struct HttpResponse {
    HttpError error = HttpError::None;
    std::string errorText;  ///< one line from the transport, no request data in it
    long status = 0;        ///< HTTP status; 0 when error != None
    std::vector<HttpHeader> headers;  ///< names in lower case, in arrival order
    std::string body;
    double seconds = 0;  ///< how long the exchange took

    // A response arrived (whatever its status).
    bool Arrived() const { return error == HttpError::None; }
    // A response arrived with a 2xx status.
    bool Ok() const { return Arrived() && status >= 200 && status < 300; }
    // The value of the first header of that name (case-insensitive), or "".
    std::string Header(std::string_view name) const;
    // One line for the log: "HTTP 500", "timed out (...)", "connection failed (...)".
    std::string Describe() const;
};

// Adds one header line of a reply as the transport hands it over ("Name: value\r\n"): the name
// in lower case, the value without surrounding blanks. A status line ("HTTP/1.1 200 OK") starts a
// new response (after a 100 Continue), so it clears what came before; a line without a colon
// (the blank line ending the header block) is ignored.
void AddHeaderLine(std::vector<HttpHeader>& headers, std::string_view line);

// "scheme://host[:port]" of an address, for log lines: never the path or the query, which may
// carry keys.
std::string HostOf(std::string_view url);

// An application/x-www-form-urlencoded body of the fields, in their order ("a=1&b=x%20y"; spaces
// as "+", as browsers send forms).
std::string FormUrlEncode(const std::vector<std::pair<std::string, std::string>>& fields);

using RequestId = std::uint64_t;
inline constexpr RequestId kNoRequest = 0;

}  // namespace engine::net
