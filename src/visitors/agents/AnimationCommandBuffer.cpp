/*
 * Gathers animation requests during a frame and plays them in the late update. PlayState keeps one
 * entry per animator, and a later request overwrites the earlier one in place.
 */
#include "visitors/agents/AnimationCommandBuffer.h"

namespace Project {

void AnimationCommandBuffer::PlayState(const Handle<Animator>& animator, AnimHash stateHash, float fadeTime) {
    if (!animator) return;
    auto buffer = Instance();
    if (!buffer) buffer = SceneObject::Create("AnimationCommandBuffer")->Add<AnimationCommandBuffer>();

    const auto pending = std::ranges::find(buffer->infos, animator, &AnimInfo::animator);
    AnimInfo& info = pending != buffer->infos.end() ? *pending : buffer->infos.emplace_back();
    info = {animator, stateHash, fadeTime};
}

void AnimationCommandBuffer::OnLateUpdate() {
    // The list is emptied before playing, so a request made meanwhile waits for the next update.
    for (const auto& [animator, stateHash, fadeTime] : std::exchange(infos, {})) {
        // The animator may have gone since the request.
        if (!animator) continue;
        if (fadeTime < 0) {
            animator->Play(stateHash);
        } else {
            animator->CrossFade(stateHash, fadeTime);
        }
    }
}

} // namespace Project
