/*
 * Lists what a tap can reach at this moment and works out the drags that bring the rest into view.
 * Targets takes the interface's targets first, adds the world's colliders that lead to a tap
 * handler, and then numbers repeated names. The listing is built afresh on each call, and
 * FindTarget searches a new one. A target without a point goes to DragIntoView, which gives one
 * drag at a time, so a caller has to list again after each.
 */
#include "playtest/driver/Targets.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "app/App.h"
#include "app/input/InputController.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/services/ServiceDialog.h"
#include "engine/ui/RectTransform.h"
#include "presentation/ui/UiManager.h"

namespace Playtest {

using namespace Project;

namespace {

// Walks up from the object, keeping its own name and, above it, just those of UI elements and
// dialogs: "Close" in a plain "Row" in the element "SettingsScreen" gives "SettingsScreen/Close".
// Spaces become underscores because a script splits its lines at spaces.
std::string NameOf(const SceneObject& target) {
    std::string name;
    for (const SceneObject* object = &target; object; object = object->Parent()) {
        const bool counts = name.empty() || object->Get<UIElement>() || object->Get<ServiceDialog>();
        // NOLINTNEXTLINE(performance-inefficient-string-concatenation): it prepends.
        if (counts && !object->Name().empty()) name = name.empty() ? object->Name() : object->Name() + "/" + name;
    }
    std::ranges::replace(name, ' ', '_');
    return name;
}

bool IsInterfaceAt(Vec2 point) {
    const auto object = EventSystem::ObjectAt(point);
    return object && object->Get<RectTransform>();
}

bool IsOnScreen(Vec2 point) {
    const Vec2 size = Use<Screen>().Size();
    return point.x >= 0 && point.y >= 0 && point.x < size.x && point.y < size.y;
}

/// Where a finger can take hold of the world to move the camera, as near to the middle as may be.
std::optional<Vec2> CameraGrip() {
    if (!App::IsInited() || App::InputController().IsRestricted()) return std::nullopt;
    if (UiManager::Instance()->IsShowing(UiElementType::SoloOpenScreen)) return std::nullopt;
    // Tries the middle column from the centre outwards, since a finger put down on the interface
    // wouldn't take hold of the world. At 540x960 the first two points are (270, 480) and (270,
    // 576).
    for (const float y : {0.5f, 0.6f, 0.4f, 0.7f, 0.3f}) {
        const Vec2 point = Vec2(0.5f, y) * Use<Screen>().Size();
        if (!IsInterfaceAt(point)) return point;
    }
    return std::nullopt;
}

Handle<SceneObject> TapHandlerOf(const Handle<SceneObject>& object) {
    if (auto clicked = FindHandler<IPointerClickHandler>(object)) return clicked;
    return FindHandler<IPointerDownHandler>(object);
}

/// Where a point of a box is on the screen; `offset` runs from -1 to 1 across the box.
Vec2 OnScreen(const BoxCollider& box, const Camera& camera, Vec3 offset = Vec3(0)) {
    const Bounds bounds = box.LocalBounds();
    return camera.WorldToScreen(box.Object().ToWorld(bounds.Centre() + offset * bounds.Size() / 2.f));
}

std::optional<Vec2> PointOn(const BoxCollider& box, const Camera& camera) {
    constexpr float Edge = 0.7f;
    // The centre may be covered while another part is free, so points towards the top and the
    // corners follow. One counts only if the object found there is the box's own.
    for (const Vec3 offset : {Vec3(0), Vec3(0, Edge, 0), Vec3(Edge, 0, Edge), Vec3(-Edge, 0, Edge),
                              Vec3(Edge, 0, -Edge), Vec3(-Edge, 0, -Edge)}) {
        const Vec2 point = OnScreen(box, camera, offset);
        if (IsOnScreen(point) && EventSystem::ObjectAt(point) == &box.Object()) return point;
    }
    return std::nullopt;
}

void AddWorldTargets(std::vector<Target>& targets) {
    const auto camera = Camera::Main();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    const bool cameraMoves = CameraGrip().has_value();

    for (const auto& box : FindAllInScene<BoxCollider>()) {
        const auto handler = TapHandlerOf(&box->Object());
        if (!box->IsActiveAndEnabled() || !handler || !Use<EventSystem>().Accepts(&box->Object())) continue;
        const auto point = PointOn(*box, *camera);
        const Vec2 middle = OnScreen(*box, *camera);
        // A box without a free point is listed only if moving the camera could help: its middle is
        // off the screen or under the interface. One hidden behind something else in the world is
        // left out.
        if (!point && !(cameraMoves && (!IsOnScreen(middle) || IsInterfaceAt(middle)))) continue;

        // Several boxes can lead to the same handler. They make one target, which takes the first
        // free point that any of them offers.
        const auto listed = std::ranges::find(targets, handler, &Target::object);
        if (listed == targets.end()) {
            targets.push_back({"World/" + NameOf(*handler), handler, point, true});
        } else if (!listed->point) {
            listed->point = point;
        }
    }
}

template <class Key, class Member>
std::optional<Target> Find(const Key& key, Member member) {
    const auto targets = Targets();
    const auto found = std::ranges::find(targets, key, member);
    return found == targets.end() ? std::nullopt : std::optional(*found);
}

} // namespace

std::vector<Target> Targets() {
    std::vector<Target> targets;
    for (const TapTarget& target : TapTargets())
        targets.push_back({NameOf(*target.object), target.object, target.point});
    AddWorldTargets(targets);

    std::map<std::string, int> uses;
    for (Target& target : targets) {
        // The count is taken under the plain name before the suffix is added, so three of "Close"
        // become "Close", "Close#2" and "Close#3". The numbers follow the order of the listing and
        // can shift between calls.
        if (const int use = ++uses[target.name]; use > 1) target.name += fmt::format("#{}", use);
    }
    return targets;
}

std::optional<Target> FindTarget(std::string_view name) {
    return Find(name, &Target::name);
}

std::optional<Target> FindTarget(const Handle<SceneObject>& object) {
    return Find(object, &Target::object);
}

std::optional<Drag> DragIntoView(const Target& target) {
    if (!target.inWorld) return DragTowards(*target.object);
    const auto grip = CameraGrip();
    if (!grip) return std::nullopt;

    // The limit keeps the finger on the screen: from the lowest grip, at 0.3 of the height, a full
    // drag down ends at 0.01. At 540x960 a drag covers at most 156.6 by 278.4 pixels, so a distant
    // target takes several.
    const Vec2 longest = Use<Screen>().Size() * 0.29f;
    const Vec2 wanted = *grip - OnScreen(*target.object->GetInChildren<BoxCollider>(), *Camera::Main());
    return Drag{*grip, *grip + glm::clamp(wanted, -longest, longest)};
}

} // namespace Playtest
