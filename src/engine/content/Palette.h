#pragma once

#include <map>
#include <string>

#include "engine/content/Asset.h"

namespace Engine {

/// Named colours. The names of all palettes can be used in any colour field, another palette's included.
class Palette final : public Asset {
public:
    void Read(Record& record) override;

    std::map<std::string, std::string> colours;
};

} // namespace Engine
