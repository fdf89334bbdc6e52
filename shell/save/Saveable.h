#pragma once
// Saveable: the base of every stored record.
//
// A record's stored data are its public fields listed in its static Describe (see JsonRecord); the
// key it is stored under (SaveKey) and its listeners (onValueChanged) are not data. Copying a record
// copies its data, never its listeners: a copy starts with none, and assigning a record to another
// leaves the listeners of the one assigned to in place. So `settings = settings.Load<SettingSave>()`
// refreshes the data and keeps whoever listens to `settings`.
//
// Load is a template and therefore cannot be virtual. A record that must prepare itself before
// loading (LevelSave takes its key from a stored field) declares its own Load<M> that hides this one
// and calls it.

#include <cassert>
#include <concepts>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "shell/save/SaveManager.h"

class Saveable {
public:
    virtual ~Saveable() = default;

    // Raised by Save (before the text is written) and by NotifyDataChanged.
    engine::Event<> onValueChanged;

    // The key the record is stored under; each record keeps it in a private field.
    virtual const std::string& SaveKey() const = 0;
    virtual void SaveKey(std::string saveKey) = 0;

    // (1) a given newSaveKey becomes SaveKey; (2) onValueChanged is raised; (3) the record's text is
    // written under SaveKey. Listeners therefore run before the text is written.
    virtual void Save(std::optional<std::string> newSaveKey = std::nullopt);

    // The record stored under SaveKey (a new object, without listeners), or, when nothing is stored,
    // a copy of this record; nothing is written either way.
    template <class M>
    M Load() const {
        return Load<M>(SaveKey());
    }
    // The same with an explicit key. The loaded record has its constructor's SaveKey.
    template <class M>
    M Load(const std::string& saveKey) const;

    // Raises onValueChanged without saving.
    void NotifyDataChanged();
    // Deletes the key SaveKey from the store.
    void ClearSave();

    // The record's JSON text as its dynamic type (a record implements it with JsonRecord::ToText).
    virtual std::string ToJsonText() const = 0;

protected:
    Saveable() = default;
    Saveable(const Saveable&) {}
    Saveable(Saveable&&) noexcept {}
    Saveable& operator=(const Saveable&) { return *this; }
    Saveable& operator=(Saveable&&) noexcept { return *this; }
};

template <class M>
M Saveable::Load(const std::string& saveKey) const {
    static_assert(std::derived_from<M, Saveable>, "Load<M> reads a Saveable record");
    if (std::optional<M> loaded = SaveManager::Load<M>(saveKey)) return std::move(*loaded);
    const M* self = dynamic_cast<const M*>(this);
    assert(self != nullptr && "Load<M> called on a record that is not an M");
    return self != nullptr ? *self : M{};
}
