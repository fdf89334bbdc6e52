#pragma once
// QuizImageSo: the pictures of written-test sets, an asset record ("type": "QuizImageSo"):
// quizName lists the set names (quizLevel) the record serves, images holds one picture id per
// question position (a sign or a Picture asset id, see Signs::SignArt; "" for a question without
// a picture). QuizImagerProvider finds a set's record.

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace Quiz {

class QuizImageSo : public engine::Asset {
public:
    std::vector<std::string> quizName;
    std::vector<std::string> images;

    static void Describe(engine::Fields<QuizImageSo>& f);
};

class QuizImagerProvider : public engine::Component {
public:
    std::vector<engine::AssetRef<QuizImageSo>> allQuizImage;

    // The picture of question `position` of the set `quizName`: from the first record that lists
    // the set; "" when no record does or it has fewer pictures.
    std::string GetQuizSprite(const std::string& quizName, int position) const;

    static void Describe(engine::Fields<QuizImagerProvider>& f);
};

}  // namespace Quiz
