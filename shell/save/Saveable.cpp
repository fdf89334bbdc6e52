#include "shell/save/Saveable.h"

void Saveable::Save(std::optional<std::string> newSaveKey) {
    if (newSaveKey) SaveKey(std::move(*newSaveKey));
    onValueChanged.Raise();
    SaveManager::Save(*this, SaveKey());
}

void Saveable::NotifyDataChanged() {
    onValueChanged.Raise();
}

void Saveable::ClearSave() {
    SaveManager::ClearSave(SaveKey());
}
