#pragma once

#include "app/scenarios/ScenarioStep.h"
#include "screens/tutorial/TutorialInfo.h"

namespace Project {

/// The step of a scenario that shows a message and, by default, waits for a tap.
class ShowMessage final : public ScenarioStep, public ILocalizationKeysSource {
public:
    void Describe(Fields& fields) override;
    void Enter(IStackStateMachine& machine) override;
    std::vector<KeyValue> LocalizationKeyValue() const override {
        return {info.localizableText.LocalizationKeyValue()};
    }

private:
    bool completeWithAnyClick = true;
    bool hideAfterClick = false;
    TutorialInfo info;
};

} // namespace Project
