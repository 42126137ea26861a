#pragma once

#include "presentation/ui/UIElement.h"
#include "world/money/BigNumber.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Project {

NAMED_ENUM(RateType, std::int32_t, Green = 0, Yellow, Red);

/// A number on a badge whose colour and face say how well things stand.
class Rate final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    Rate& SetText(std::string value);
    Rate& SetRate(RateType type);

private:
    Rate& SetLook(const std::shared_ptr<Sprite>& backSprite, const std::shared_ptr<Sprite>& smileSprite);

    Handle<Text> text;
    Handle<Image> back;
    Handle<Image> smile;
    std::shared_ptr<Sprite> greenBack, yellowBack, redBack;
    std::shared_ptr<Sprite> greenSmile, yellowSmile, redSmile;
};

/// An element that fills in a badge.
class RateIndicator : public UIElement {
public:
    void Describe(Fields& fields) override;

protected:
    Handle<Rate> rate;
};

/// The queue at the entrance that it is shown for.
class EntranceQueueRate final : public RateIndicator {
public:
    void Describe(Fields& fields) override;
    RateType RateFor(int queueLength) const;

private:
    void OnShow(const Context& context, TransitionMode mode) override;

    int yellowFactor = 4;
    int redFactor = 7;
};

/// All who queue at the entrances, judged by how many that makes at each.
class EntranceQueuesRate final : public RateIndicator {
public:
    void Describe(Fields& fields) override;
    RateType RateFor(int guests, int entrances) const;

private:
    void OnShow(const Context& context, TransitionMode mode) override;

    float yellowFactor = 5;
    float redFactor = 7;
};

/// The guests who come each minute, judged by how easily the player could buy more prestige.
class GuestsFlowRate final : public RateIndicator {
public:
    void Describe(Fields& fields) override;
    RateType RateFor(BigNumber money, BigNumber prestigeCost) const;

private:
    void OnShow(const Context& context, TransitionMode mode) override;
    void Refresh();

    float yellowFactor = 1;
    float redFactor = 3;
    /// Writes into the two texts that follow, in place of the badge's.
    bool showRiders = false;
    Handle<Text> pedestriansFlow;
    Handle<Text> ridersFlow;
};

/// The training spots, judged by the queues for them.
class GymCapacityRate final : public RateIndicator {
public:
    void Describe(Fields& fields) override;
    RateType RateFor(int queueLength) const;

private:
    void OnShow(const Context& context, TransitionMode mode) override;

    int yellowQueueThreshold = 4;
    int redQueueThreshold = 6;
};

/// The free lockers, judged by their share.
class LockersRate final : public RateIndicator {
public:
    void Describe(Fields& fields) override;
    RateType RateFor(int occupied, int lockers) const;

private:
    void OnShow(const Context& context, TransitionMode mode) override;

    float yellowThreshold = 0.3f;
    float redThreshold = 0.1f;
};

} // namespace Project
