/*
 * Shows the selected option in the caption and copies a row per option into a list to choose from.
 * A click opens or closes by whether the list is active. Setting options, choosing a row and
 * disabling the dropdown all close it, which destroys the rows.
 */
#include "engine/ui/Dropdown.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"

namespace Engine {

void Dropdown::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("caption", caption);
    fields("list", list);
    fields("item", item);
    fields.Optional("options", options);
}

void Dropdown::SetOptions(std::vector<std::string> values) {
    // Open rows hold indices into the old options, so they go first.
    Close();
    options = std::move(values);
    Select(0);
}

void Dropdown::Select(int index) {
    // The lower bound is applied last: of three options 7 becomes 2, and with none the -1 becomes
    // 0.
    selected = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    caption->Set(SelectedText());
}

std::string Dropdown::SelectedText() const {
    return options.empty() ? "" : options[selected];
}

void Dropdown::OnCreated() {
    Select(selected);
    Clicked.Subscribe([this] { list->IsActiveSelf() ? Close() : Open(); }).AddTo(*this);
}

void Dropdown::OnDisable() {
    Button::OnDisable();
    Close();
}

void Dropdown::Open() {
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        const auto row = Instantiate(item, item->Object().Parent());
        row->Object().SetActive(true);
        row->Object().GetInChildren<Text>(Inactive::Include)->Set(options[index]);
        const auto choose = [this, index] {
            Select(index);
            Close();
        };
        row->Clicked.Subscribe(choose).AddTo(*this);
        rows.emplace_back(&row->Object());
    }
    list->SetActive(true);
}

void Dropdown::Close() {
    for (const auto& row : std::exchange(rows, {})) row->Destroy();
    list->SetActive(false);
}

} // namespace Engine
