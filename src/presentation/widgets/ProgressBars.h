#pragma once

#include <memory>

#include "core/time/Updatable.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Project {

/// Shows a value from 0 to 1: one that it is given, or that of a source, read every frame.
class ProgressBar : public Behaviour {
public:
    void SetProgressSource(std::shared_ptr<const IProgress> value, bool reversed = false);
    /// The bar keeps its last value.
    void RemoveProgress();
    virtual void SetValue(float value) = 0;

private:
    void OnUpdate() override;

    std::shared_ptr<const IProgress> source;
    bool reverse = false;
};

/// A bar with round ends. A fill too short for both ends is shown as part of a circle. Both fills lie within `back`.
class RoundedProgressBar final : public ProgressBar {
public:
    void Describe(Fields& fields) override;
    void SetValue(float value) override;

private:
    Handle<RectTransform> back;
    Handle<RectTransform> frontCircle;
    Handle<RectTransform> frontSemicircleMask;
    float circleDiameter = 64;
};

/// A picture that grows to a set width.
class StretchProgressBar final : public ProgressBar {
public:
    void Describe(Fields& fields) override;
    void SetValue(float value) override;

private:
    Handle<Image> progressPicture;
    float maxWidth = 0;
};

} // namespace Project
