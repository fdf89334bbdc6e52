#pragma once
// SaveManager: reads and writes stored records as JSON text in the preference store (no state of its
// own). A record's text is what JsonRecord writes for it; see there for the read rules.
//
// Load gives std::optional: empty when the key is absent, holds empty text, holds something other
// than text, or holds text that is not a JSON object (that last case is logged as a warning, since
// it means the stored data is damaged; the caller carries on with its defaults). A member of the
// wrong type keeps its default and is logged; the rest of the record is still read.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/JsonRecord.h"

class SaveManager {
public:
    // Writes the record's JSON text under saveKey, replacing what was there. A record with a virtual
    // ToJsonText (every Saveable) is written as its dynamic type.
    template <class M>
    static void Save(const M& objToSave, std::string_view saveKey) {
        engine::PlayerPrefs::SetString(saveKey, TextOf(objToSave));
    }

    // The record stored under saveKey, read over a default-constructed M; nothing when none is stored.
    template <DescribedRecord M>
    static std::optional<M> Load(std::string_view saveKey) {
        const std::string text = engine::PlayerPrefs::GetString(saveKey);
        if (text.empty()) return std::nullopt;
        std::vector<std::string> problems;
        std::optional<M> record = JsonRecord::FromText<M>(text, problems);
        if (!record || !problems.empty()) ReportReadProblems(saveKey, record.has_value(), problems);
        return record;
    }

    static bool IsSavePresent(std::string_view saveKey);
    static void ClearSave(std::string_view saveKey);
    static void DeleteAllSave();

private:
    template <class M>
    static std::string TextOf(const M& obj) {
        if constexpr (requires { obj.ToJsonText(); })
            return obj.ToJsonText();
        else
            return JsonRecord::ToText(obj);
    }
    static void ReportReadProblems(std::string_view saveKey, bool parsed,
                                   const std::vector<std::string>& problems);
};
