#pragma once
// SignData: one road sign as an asset record ("type": "SignData"): `name`, the text shown under
// the picture (a key of the text tables, so it reads in the player's language), and `signImage`,
// the sign drawn as a vector picture. Sign ids are asset ids ("signs/regulatory/Stop"); the
// road-sign study, the written test's pictures and the roadside sign prefab all name signs so.

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Reflection.h"
#include "signs/VectorPicture.h"

namespace Signs {

class SignData : public engine::Asset {
public:
    std::string name;
    VectorPicture signImage;

    static void Describe(engine::Fields<SignData>& f);
};

// A picture that is not a sign (a road situation of a written-test question): "type": "Picture".
class Picture : public engine::Asset {
public:
    VectorPicture picture;

    static void Describe(engine::Fields<Picture>& f);
};

}  // namespace Signs
