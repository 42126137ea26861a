#pragma once

#include <cstdint>
#include <functional>

#include "engine/reactive/Stream.h"

namespace Engine {

/// The parts of a frame, in order. Behaviours start and update just before `Update`, routines and delays run just
/// before `Tweens`, behaviours update late just before `LateUpdate`, and objects are destroyed after `EndOfFrame`.
enum class Phase { Input, Loads, Navigation, Update, Tweens, Animation, LateUpdate, Layout, EndOfFrame };

/// The frame clock, which stands still while the window is not focused.
namespace Frame {

/// The length of this frame, in seconds.
float Delta();
/// The sum of all frames so far.
double Time();
std::int64_t Count();

/// Emits once a frame. A subscriber's exception is logged and harms no other.
Stream<> Every(Phase phase = Phase::Update);
/// Emits each time the given seconds have passed.
Stream<> Interval(float seconds);

/// Calls back once, in a later frame, unless disposed first.
Subscription AfterFrames(int frames, std::function<void()> callback);
Subscription AfterSeconds(float seconds, std::function<void()> callback);

} // namespace Frame

} // namespace Engine
