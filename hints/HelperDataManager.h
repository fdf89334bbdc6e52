#pragma once
// HelperDataManager: the gear hands of a normal level's road help points, filed by id when
// created. PlayReference shows and animates the hands of one point, StopReference sets them
// idle and hides them; both do nothing for an empty animation name. A hand object that is a hand
// element of the hint screen is played and stopped as one (its hand stands over its control).

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ReflectionFwd.h"
#include "hints/HelperProfile.h"

class HelperDataManager : public engine::Component {
public:
    std::vector<HelperData> profiles;

    void Awake() override;
    void PlayReference(int id, const std::string& animName);
    void StopReference(int id, const std::string& animName);
    const HelperProfile* Profile(int id) const;

    static void Describe(engine::Fields<HelperDataManager>& f);

private:
    std::map<int, HelperProfile> map_;
};
