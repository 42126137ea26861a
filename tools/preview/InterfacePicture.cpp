/*
 * Turns an interface template into a picture. The template is copied, still inactive, under a
 * fresh canvas; behaviours that don't shape its look are taken out, texts are translated and
 * chosen objects switched, and only then is the copy activated and stepped. After those steps the
 * clipped texts are printed and the frame is read back. This happens in the current runtime's
 * scene, so a runtime with the game's types and content must be up first.
 */
#include "InterfacePicture.h"

#include <fmt/format.h>

#include "app/localization/LocalizationSource.h"
#include "core/assets/AssetSystem.h"
#include "engine/content/Cloning.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Text.h"
#include "presentation/widgets/Toggles.h"

using namespace Engine;

namespace {

constexpr Colour Backdrop{0.62f, 0.75f, 0.37f};

// Subclasses of the listed kinds count too, as dynamic_cast accepts them.
template <class... Kinds>
bool IsOneOf(const Behaviour& behaviour) {
    return (dynamic_cast<const Kinds*>(&behaviour) || ...);
}

/// Leaves only what makes the look, since the rest needs a running game.
void RemoveScripts(SceneObject& root) {
    for (const auto& behaviour : root.GetAllInChildren<Behaviour>(Inactive::Include)) {
        if (!IsOneOf<RectTransform, UiBehaviour, MeshEffect, ParticleSystem, Project::TransitionHandler,
                     Project::Toggle>(*behaviour)) {
            behaviour->RemoveNow();
        }
    }
}

void Localize(SceneObject& root, const std::string& language) {
    if (!FindInScene<Core::AssetSystem>())
        Instantiate(TemplateRef{"AssetSystem"})->Get<Core::AssetSystem>()->Initialize();
    const auto source = Load<Project::LocalizationSource>(language);
    source->Prepare();
    for (const auto& text : root.GetAllInChildren<Text>(Inactive::Include)) {
        // A text such as "@Play" is looked up as "Play"; one without the sign keeps its words.
        if (text->Value().starts_with('@')) text->Set(source->Localize(text->Value().substr(1), {}));
    }
}

void Switch(SceneObject& root, const std::vector<std::string>& paths, bool active) {
    for (const std::string& path : paths) {
        // A path that leads nowhere is passed over without a message.
        if (const auto object = root.Find(path)) object->SetActive(active);
    }
}

Picture Draw(glm::ivec2 size) {
    const Gl::Target target(size);
    target.Bind();
    Use<Renderer>().DrawFrame();

    Picture picture = target.Read();
    const auto row = [&](int y) { return picture.pixels.begin() + y * size.x * 4; };
    // OpenGL reads rows from the bottom up, so the picture is flipped. Of 5 rows, 0 swaps with 4
    // and 1 with 3, while row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return picture;
}

} // namespace

bool IsInterface(const std::string& id) {
    const auto original = std::dynamic_pointer_cast<Template>(LoadAsset(id));
    return original && original->Root().Get<RectTransform>();
}

Picture DrawInterface(const std::string& id, const InterfaceOptions& options, glm::ivec2 size) {
    Use<Screen>().Resize(size.x, size.y);
    const auto canvas = SceneObject::Create("Preview");
    canvas->Add<Canvas>();
    const auto backdrop = canvas->Add<Image>();
    backdrop->MakePanel();
    backdrop->SetColour(Backdrop);

    const auto root = InstantiateInactive(Load<Template>(id)->Root(), canvas);
    RemoveScripts(*root);
    Localize(*root, options.language);
    Switch(*root, options.show, true);
    // Hiding comes second, so a path in both lists ends up off.
    Switch(*root, options.hide, false);
    root->SetActive(true);
    // Long enough for buttons and switches to settle.
    for (int frame = 0; frame < 5; ++frame) Runtime::Current().Step(0.1f);

    for (const ShownText& shown : ShownTexts(true)) {
        if (shown.clipped) fmt::print("Clipped: \"{}\" in {}\n", shown.text, shown.object->Path());
    }
    Picture picture = Draw(size);
    // Later pictures are drawn from the same scene, so this canvas must not show in them.
    canvas->SetActive(false);
    return picture;
}
