#pragma once
// TweenSystem: owns and advances every tween of one world. It lives as a hidden component on
// an object "[Tweens]" kept across scene loads, created on first use, and advances its tweens in
// LateUpdate, i.e. every frame after all Update calls and before rendering. Scaled tweens use
// the frame's deltaTime (0 while the time scale is 0); unscaled ones its unscaledDeltaTime.
//
// Tweens whose target is destroyed stop silently. Callbacks may create and kill tweens freely;
// a tween created during an advance first moves on the next one.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class World;
}

namespace engine::tween {

class TweenSystem final : public Component {
public:
    // The world's system, created on first use.
    static TweenSystem& Of(World& world);
    // The world's system if it has one (queries and kills need not create it).
    static TweenSystem* Find(World& world);

    Tween Add(std::shared_ptr<TweenCore> core);

    // Advances every tween; called from LateUpdate (tests may call it directly).
    void Advance(float scaledDeltaTime, float unscaledDeltaTime);

    // Kill matching tweens; `complete` first jumps each to its end. Return how many were killed.
    int Kill(const Object& target, bool complete = false);  // a GameObject also matches its components
    int Kill(const std::string& id, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object& target) const;
    std::size_t ActiveCount() const;

    void LateUpdate() override;
    void OnDestroy() override;

    // Used by Tween handles.
    static void Finish(TweenCore& t, bool complete);

private:
    template <typename Pred>
    int KillWhere(Pred pred, bool complete);
    void Compact();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::uint64_t nextId_ = 1;
    int advancing_ = 0;
};

}  // namespace engine::tween
