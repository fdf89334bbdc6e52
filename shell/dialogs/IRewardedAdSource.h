#pragma once
// Whether a rewarded video can be shown now, as screens below the ad layer need to know. The ad
// controller implements it; screens find it in the loaded scenes (none: no video available).

class IRewardedAdSource {
public:
    virtual ~IRewardedAdSource() = default;
    virtual bool IsRewardedAdAvailable() const = 0;
};
