/*
 * Finds the picture id for one question of a set by searching the asset records in list order.
 */
#include "quiz/QuizImageSo.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"

namespace Quiz {

std::string QuizImagerProvider::GetQuizSprite(const std::string& quizName, int position) const {
    for (const auto& record : allQuizImage) {
        if (!record) continue;
        const auto& names = record->quizName;
        if (std::find(names.begin(), names.end(), quizName) == names.end()) continue;
        // The first record that names the set settles the result: with 3 images, position 3 gives
        // an empty id even if a later record also lists the set. A negative position is caught
        // before the cast to an unsigned index.
        if (position < 0 || position >= static_cast<int>(record->images.size())) return {};
        return record->images[static_cast<std::size_t>(position)];
    }
    return {};
}

void QuizImageSo::Describe(engine::Fields<QuizImageSo>& f) {
    f("quizName", &QuizImageSo::quizName);
    f("images", &QuizImageSo::images);
}

void QuizImagerProvider::Describe(engine::Fields<QuizImagerProvider>& f) {
    f("allQuizImage", &QuizImagerProvider::allQuizImage);
}

ZEN_ASSET(QuizImageSo);
ZEN_COMPONENT(QuizImagerProvider);

}  // namespace Quiz
