#include "playtest/player/Monkey.h"

#include "engine/platform/Screen.h"
#include "playtest/driver/Targets.h"

namespace Playtest {

namespace {

/// A hand that doesn't know what it is doing.
class Paw {
public:
    explicit Paw(Driver& driver) : driver(driver), random(Chance().Next()) {}

    void Act() {
        struct Habit {
            int weight;
            void (Paw::*act)();
        };
        static constexpr Habit Habits[] = {
            {46, &Paw::TapTarget}, {10, &Paw::TapAnywhere}, {9, &Paw::DoubleTap}, {5, &Paw::Hold},  {9, &Paw::Drag},
            {3, &Paw::Zoom},       {7, &Paw::Back},         {10, &Paw::Wait},     {1, &Paw::Leave},
        };
        int roll = random.Range(0, 100);
        for (const Habit& habit : Habits) {
            if ((roll -= habit.weight) < 0) return (this->*habit.act)(); // NOLINT(bugprone-assignment-in-if-condition)
        }
    }

private:
    void TapTarget() {
        driver.Tap(Aim());
        // Sometimes the next input comes in the middle of a transition.
        driver.Wait(random.Range(0.f, 0.5f));
    }
    void TapAnywhere() { driver.Tap(Anywhere()); }
    void DoubleTap() {
        const Vec2 point = Aim();
        driver.Tap(point);
        driver.Tap(point);
    }
    void Hold() {
        const Vec2 point = Aim();
        driver.Hold(point, random.Range(0.2f, 2.f));
    }
    void Drag() {
        const Vec2 from = Anywhere();
        driver.Drag(from, Anywhere());
    }
    void Zoom() { driver.Zoom(random.Range(-4, 5)); }
    void Back() { driver.Back(); }
    void Wait() { driver.Wait(random.Range(0.1f, 6.f)); }
    /// Too briefly for the game to reload, or for long enough.
    void Leave() { driver.Away(random.Value() < 0.5f ? random.Range(1, 12) : random.Range(20, 5 * 3600)); }

    Vec2 Anywhere() {
        const float x = random.Value();
        return Vec2(x, random.Value()) * Use<Screen>().Size();
    }

    /// At any target in view.
    Vec2 Aim() {
        auto targets = Targets();
        std::erase_if(targets, [](const Target& target) { return !target.point; });
        if (targets.empty()) return Anywhere();
        return *targets[random.Range(0, static_cast<int>(targets.size()))].point;
    }

    Driver& driver;
    Random random;
};

} // namespace

int Monkey(Driver& driver, int inputs) {
    Paw paw(driver);
    int made = 0;
    for (; made < inputs && !driver.HasQuit(); ++made) {
        // Any tap might answer "yes" and cut the run short.
        if (driver.IsShowing(UiElementType::QuitGame)) driver.Back();
        paw.Act();
    }
    return made;
}

} // namespace Playtest
