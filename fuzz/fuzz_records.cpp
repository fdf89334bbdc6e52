// Stored records as the store hands them back: every record type the game keeps as JSON text.
#include "controls/OnScreenControlsSave.h"
#include "dashboard/VehicleColorData.h"
#include "economy/CurrencyDataHolder.h"
#include "economy/PurchasableItemData.h"
#include "fuzz/FuzzSupport.h"
#include "progression/LevelSave.h"
#include "quiz/QuizAnswer.h"
#include "shell/settings/ControlSave.h"
#include "shell/save/JsonRecord.h"
#include "shell/settings/SettingSave.h"

namespace {
// Parses the text as a T and, if that gives a record, writes it back out, so the writer runs on
// values taken from the input too. Problems are collected and dropped.
template <class T>
void Read(std::string_view text) {
    std::vector<std::string> problems;
    if (auto r = JsonRecord::FromText<T>(text, problems)) (void)JsonRecord::ToText(*r);
}
}  // namespace

namespace {
int Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const std::string_view text = fuzz::Text(data, size);
    // Each type gets the same text, whichever record it resembles, and a refusal by one does not
    // stop the next.
    Read<Script::LicenseLevel::LevelSave>(text);
    Read<SettingSave>(text);
    Read<ControlSave>(text);
    Read<VehicleColorData>(text);
    Read<OnScreenControlsSave>(text);
    Read<Quiz::QuizAnswer>(text);
    Read<CurrencyDataHolder>(text);
    Read<PurchasableItemData>(text);
    return 0;
}
}  // namespace

// Registers during static initialization, before LLVMFuzzerInitialize looks the name up.
ZEN_FUZZ_TARGET(records, Run);
