#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Namespaces.h"
#include "engine/ui/Dropdown.h"

namespace Project {

class TechButton;

/// What a developer's button does.
class IButtonBehaviour {
public:
    virtual ~IButtonBehaviour() = default;

    virtual std::string ButtonName() const = 0;
    virtual void Setup(TechButton& button) = 0;
    virtual void HandleClick(TechButton& button) = 0;
};

/// One made of two functions, either of which may be missing.
class GenericButtonBehaviour final : public IButtonBehaviour {
public:
    using Action = std::function<void(TechButton&)>;

    GenericButtonBehaviour(std::string name, Action onClick, Action onSetup)
        : name(std::move(name)), onClick(std::move(onClick)), onSetup(std::move(onSetup)) {}

    std::string ButtonName() const override { return name; }
    void Setup(TechButton& button) override;
    void HandleClick(TechButton& button) override;

private:
    std::string name;
    Action onClick;
    Action onSetup;
};

/// A button of the developer's panel.
class TechButton final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void SetBehaviour(std::shared_ptr<IButtonBehaviour> behaviour);

    Handle<Button> button;
    Handle<Text> text;

private:
    Subscription clicks;
};

/// A panel to which a developer adds buttons.
class TechUi final : public Behaviour {
public:
    void Describe(Fields& fields) override;

    void SetVisibility(bool isVisible) { root->SetActive(isVisible); }
    void AddButton(std::shared_ptr<IButtonBehaviour> behaviour);
    void AddButton(std::string name, GenericButtonBehaviour::Action onClick,
                   GenericButtonBehaviour::Action onSetup = {});
    void ToggleFPS() { fpsCounter->SetActive(!fpsCounter->IsActiveSelf()); }

private:
    void OnCreated() override;

    Handle<Button> showHideButton;
    Handle<SceneObject> root;
    Handle<TechButton> buttonTemplate;
    Handle<SceneObject> fpsCounter;
};

/// Lists the languages, and stores the chosen one in the preferences at a click of its button.
class LocalizationDropdown final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Handle<Dropdown> dropdown;
    Handle<Button> button;
};

} // namespace Project
