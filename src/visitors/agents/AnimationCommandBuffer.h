#pragma once

#include <vector>

#include "core/utilities/SingletonBehaviour.h"
#include "engine/animation/Animator.h"

namespace Project {

/// The states and parameters of the animators of people and horses.
namespace AnimHashes {
inline constexpr AnimHash IdleState = "Idle";
inline constexpr AnimHash IdlePatron = "IdlePatron";
inline constexpr AnimHash WalkState = "Walk";
inline constexpr AnimHash Locomotion = "Locomotion";
inline constexpr AnimHash Mounted = "Mounted";
inline constexpr AnimHash IsMounted = "IsMounted";
inline constexpr AnimHash ActionState = "Action";
inline constexpr AnimHash RunState = "Run";
inline constexpr AnimHash VzhuhState = "Vzhuh";
inline constexpr AnimHash Speed = "Speed";

inline constexpr AnimHash hash_Vertical = "Vertical";
inline constexpr AnimHash hash_Horizontal = "Horizontal";
inline constexpr AnimHash hash_UpDown = "UpDown";
inline constexpr AnimHash hash_Type = "Type";
inline constexpr AnimHash hash_Slope = "Slope";
inline constexpr AnimHash hash_SpeedMultiplier = "SpeedMultiplier";
inline constexpr AnimHash hash_IDInt = "IDInt";
inline constexpr AnimHash hash_IDFloat = "IDFloat";
inline constexpr AnimHash hash_State = "State";
inline constexpr AnimHash hash_LastState = "LastState";
inline constexpr AnimHash hash_Mode = "Mode";
inline constexpr AnimHash hash_Stance = "Stance";
inline constexpr AnimHash hash_StateTime = "StateTime";
inline constexpr AnimHash hash_Movement = "Movement";
inline constexpr AnimHash hash_DeltaAngle = "DeltaAngle";
inline constexpr AnimHash hash_Grounded = "Grounded";
inline constexpr AnimHash hash_Random = "Random";
} // namespace AnimHashes

/// Collects a frame's changes of animation, so that each animator gets only the last one asked of it.
class AnimationCommandBuffer final : public SingletonBehaviour<AnimationCommandBuffer> {
public:
    /// A negative fade switches at once. A null animator is ignored; a scene without a buffer gets one.
    static void PlayState(const Handle<Animator>& animator, AnimHash stateHash, float fadeTime = -1);

private:
    struct AnimInfo {
        Handle<Animator> animator;
        AnimHash stateHash;
        float fadeTime;
    };

    void OnLateUpdate() override;

    std::vector<AnimInfo> infos;
};

} // namespace Project
