/*
 * Holds small independent scene helpers: a frame rate label, components that bind a skinned mesh
 * to another body's bones, a path tween on a key press, and two loggers for number formats and
 * light direction. The bone helpers share one function and differ in where the body comes from and
 * when they run.
 */
#include "presentation/devtools/DraftTools.h"

#include "core/utilities/SceneUtilities.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/input/Input.h"
#include "engine/navigation/Spline.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Text.h"

namespace Project {
namespace {

// Does nothing without a body, so a failed search in the hierarchy leaves the item on its own
// bones. With one, the item itself must carry a SkinnedMeshRenderer.
void Wear(const Behaviour& item, const Handle<SkinnedMeshRenderer>& body) {
    if (body) item.Object().Get<SkinnedMeshRenderer>()->SetBones(body->Bones());
}

/// Two decimals without the zeros that say nothing: 0.50 is ".5".
std::string WithoutIdleZeros(float number) {
    // The sign is left out here and put back at the end, so that a leading zero is the first
    // character for negative numbers too.
    std::string digits = fmt::format("{:.2f}", std::abs(number));
    // The point stops the trimming, so zeros of the whole part survive: "10.00" becomes "10." and
    // then "10", while "0.00" ends up empty.
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.pop_back();
    if (digits.starts_with('0')) digits.erase(0, 1);
    // A number that rounds to nothing gets no lone minus: -0.001 gives an empty string, -0.50
    // gives "-.5".
    return number < 0 && !digits.empty() ? '-' + digits : digits;
}

} // namespace

void DraftFpsCounter::Describe(Fields& fields) {
    fields.Optional("framesBuffer", framesBuffer);
}

void DraftFpsCounter::ResetCounters() {
    elapsedTime = 0;
    elapsedFrames = 0;
}

void DraftFpsCounter::OnUpdate() {
    elapsedTime += Frame::Delta();
    // The text changes once per full buffer and shows the average over it: 80 frames in 2 seconds
    // read "40.00".
    if (++elapsedFrames < framesBuffer) return;
    Object().Get<Text>()->Set(fmt::format("{:.2f}", elapsedFrames / elapsedTime));
    ResetCounters();
}

void BonesTest::Describe(Fields& fields) {
    fields.Optional("avatar", avatar);
}

void BonesTest::Equip() {
    Wear(*this, avatar);
}

void BonesTest::EquipToParent() {
    Wear(*this, GetInUpperHierarchy<SkinnedMeshRenderer>(*this));
}

void DraftEquipItem::OnEnable() {
    Wear(*this, GetInUpperHierarchy<SkinnedMeshRenderer>(*this));
}

void DraftPathMove::Describe(Fields& fields) {
    fields("target", target);
    fields.Optional("speed", speed);
    fields("paths", paths);
    fields.Optional("curve", curve);
}

void DraftPathMove::OnStart() {
    std::vector<Vec3> waypoints;
    for (const auto& path : paths) waypoints.insert(waypoints.end(), path.begin(), path.end());
    // A path needs two points to have a length, and the speed is a divisor below.
    if (waypoints.size() < 2 || speed <= 0) return;
    const float length = Spline(waypoints).Length();
    // The duration follows from the length, so 30 units at speed 15 take 2 seconds. Kept and
    // paused, the tween waits for the key and can be run again after it has finished.
    tween = Tweens::Path(*target, waypoints, length / speed, true).SetEase(curve).Keep().Pause().AddTo(*this);
}

void DraftPathMove::OnUpdate() {
    if (Use<Input>().KeyWentDown(Key::S)) tween.Restart();
}

void DraftStringTest::Describe(Fields& fields) {
    fields.Optional("number", number);
}

void DraftStringTest::ToStringIt() const {
    // The game writes numbers one way in every locale, and this shows that it does.
    Log::Info("{} Current Culture", number);
    Log::Info("{} Invariant Culture", number);
    Log::Info("{:.2f} 0.00", number);
    Log::Info("{} #.##", WithoutIdleZeros(number));
    Log::Info("{:.2f} 0.00 Invariant Culture", number);
}

void LightDirection::PrintLightDirection() const {
    // A subtraction, since negating would print zeros as "-0".
    const Vec3 direction = Vec3(0) - Object().Forward();
    Log::Info("{0}, {1}, {2}", direction.x, direction.y, direction.z);
}

} // namespace Project
