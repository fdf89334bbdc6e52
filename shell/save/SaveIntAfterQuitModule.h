#pragma once
// SaveIntAfterQuitModule: an int kept in memory while the game runs and written to the
// preference store under `saveDataName` only when the application quits (values that change too
// often to store at every change). Created with its key, it reads the stored value.

#include <string>

#include "engine/core/Event.h"

class SaveIntAfterQuitModule {
public:
    explicit SaveIntAfterQuitModule(std::string saveDataName);
    ~SaveIntAfterQuitModule();
    SaveIntAfterQuitModule(const SaveIntAfterQuitModule&) = delete;
    SaveIntAfterQuitModule& operator=(const SaveIntAfterQuitModule&) = delete;

    void TempSave(int value) { value_ = value; }
    // Stores the kept value (runs on quitting).
    void PermanentSave();
    int Load() const { return value_; }

    const std::string& saveDataName() const { return saveDataName_; }

private:
    std::string saveDataName_;
    int value_ = 0;
    engine::Subscription subscription_;
};
