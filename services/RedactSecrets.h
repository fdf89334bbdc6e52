#pragma once
// RedactSecrets: a remote value made fit for a log line. When the text is a JSON object (or holds
// objects), every text member whose name speaks of a secret ("key", "token", "secret",
// "password", in any case) is replaced by "(hidden)"; other text is returned as it is. JSON nested
// deeper than the game's JSON reader accepts is not shown at all (it could not be checked).

#include <string>
#include <string_view>

namespace services {

std::string RedactSecrets(std::string_view text);

}  // namespace services
