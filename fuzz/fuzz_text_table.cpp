// A language's text table.
#include <string>
#include <vector>

#include "shell/localization/LanguageScript.h"
#include "fuzz/FuzzSupport.h"

namespace {
// Parses the raw input as a text table, then looks up each key the parse yielded, so GetText also
// runs on malformed data; reported problems are ignored.
int Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    std::vector<std::string> problems;
    LanguageScript table = LanguageScript::Parse(fuzz::Text(data, size), "Fuzz", problems);
    for (const KeyValue& kv : table.Dict) (void)table.GetText(kv.key);
    return 0;
}
}  // namespace

ZEN_FUZZ_TARGET(text_table, Run);
