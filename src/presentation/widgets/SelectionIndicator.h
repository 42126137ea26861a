#pragma once

#include <memory>

#include "core/Namespaces.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Project {

/// Shows which of several pages is open.
class SelectionIndicator : public Behaviour {
public:
    virtual void SetTotal(int total) = 0;
    virtual void SetSelected(int index) = 0;
};

/// A dot for each page.
class SimpleSelectionIndicator final : public SelectionIndicator {
public:
    void Describe(Fields& fields) override;
    void SetTotal(int total) override;
    void SetSelected(int index) override;

private:
    std::vector<Handle<Image>> indicators;
    Handle<Image> indicatorTemplate;
    std::shared_ptr<Sprite> inactive;
    std::shared_ptr<Sprite> selected;
};

} // namespace Project
