#pragma once
// UrlOpener: opens a web page in the desktop's browser. Only https addresses (and, where the
// caller allows it, http ones: an ad's click address) without spaces or control characters are
// opened; the address is handed to the desktop's opener (xdg-open) as one
// argument of an argument list, never through a shell, so no character of it can run a command.
// The opener runs on its own; its exit is collected in the background.
#include <string>

namespace engine::sdk {

class UrlOpener {
public:
    // Whether `url` is one this opener will open (https, a host, no spaces or control characters).
    static bool IsAcceptable(const std::string& url, bool allowHttp = false);
    // Starts the opener for `url`. False (with `error` saying why) for an unacceptable address or
    // an opener that cannot be started.
    static bool Open(const std::string& url, std::string& error, bool allowHttp = false);

    // The program run ("xdg-open" from PATH by default; tests point it at a script of their own).
    static void SetProgram(std::string program);
    static const std::string& Program();
};

}  // namespace engine::sdk
