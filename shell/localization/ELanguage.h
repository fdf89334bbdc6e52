#pragma once
// The interface languages. The value is also the position of the language's text table in the
// localisation manager's list, so tables are authored in this order (English first).

enum class ELanguage { English = 0, Hindi = 1 };

inline constexpr int kLanguageCount = 2;

inline bool IsKnownLanguage(int value) {
    return value >= 0 && value < kLanguageCount;
}
