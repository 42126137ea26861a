#pragma once

#include <string>

#include "engine/ui/Button.h"

namespace Engine {

class Text;

/// A button that shows one of several options, and opens a list to choose another.
class Dropdown final : public Button {
public:
    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return options; }
    /// Selects the first.
    void SetOptions(std::vector<std::string> values);
    int Selected() const { return selected; }
    /// Kept within the options.
    void Select(int index);
    /// Empty if there are no options.
    std::string SelectedText() const;

private:
    void OnCreated() override;
    void OnDisable() override;
    void Open();
    void Close();

    Handle<Text> caption;
    /// Switched on while open.
    Handle<SceneObject> list;
    /// An inactive button with a text, copied beside itself for each option.
    Handle<Button> item;
    std::vector<std::string> options;
    int selected = 0;
    std::vector<Handle<SceneObject>> rows;
};

} // namespace Engine
