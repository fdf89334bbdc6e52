/*
 * Binds the fields of both asset records to their data keys and registers the two types.
 */
#include "signs/SignData.h"

namespace Signs {

void SignData::Describe(engine::Fields<SignData>& f) {
    f("name", &SignData::name);
    f("signImage", &SignData::signImage);
}

void Picture::Describe(engine::Fields<Picture>& f) {
    f("picture", &Picture::picture);
}

ZEN_ASSET(SignData);
ZEN_ASSET(Picture);

}  // namespace Signs
