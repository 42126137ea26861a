#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>

#include "playtest/player/Hands.h"
#include "playtest/player/Shopping.h"

namespace Playtest {

/// How the player's time in one city went.
struct Stay {
    double activeSeconds = 0;
    /// The most seconds on end with nothing to afford.
    double longestWait = 0;
    /// Each that held the guests back for a while.
    std::set<Bottleneck> bottlenecks;
    /// What gems bought here, and how many gems that took.
    std::map<Goods, int> forGems;
    int gemsSpent = 0;
    /// The city's quests, and how many of them were claimed before the move.
    int quests = 0;
    int questsClaimed = 0;
    std::vector<std::string> unclaimed;
    /// Seconds from when the opening lesson let go to the first purchase. Only the first city has it.
    std::optional<double> firstPurchase;
};

/// A move to a new city. The day, from 1, and the seconds count from when the player began.
struct Arrival {
    int city;
    int day;
    double activeSeconds;
    Stay left;
};

/// The built-in player: keen and sensible, takes every video and buys no product. It acts only through taps.
class Player {
public:
    explicit Player(Driver& driver);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    /// What it has begun when the time is up, it finishes.
    void Play(double seconds);
    /// Four sittings of a quarter of an hour a day. Throws a `Failure` if a month of them is not enough.
    void PlayUntil(int city, std::function<void(const Arrival&)> onArrival = {});

private:
    void Sit(double seconds, int lastCity);
    void TakeTurn();
    void Relocate();
    void Observe();
    /// What holds the guests back, looked at each second: a video or a round of shopping takes longer than a jam.
    void WatchGuests();
    void SpendGems();
    double Now() const;

    Driver& driver;
    Hands hands;
    std::function<void(const Arrival&)> report;
    int day = 1;
    double activeSeconds = 0;
    Stay stay;
    double observedAt = 0;
    double waited = 0;
    double nextRounds = 0;
    /// When the opening lesson let the player go.
    std::optional<double> letGoAt;
    bool firstPurchaseSeen = false;
    /// What held the guests back in each of the last seconds watched, the latest last.
    std::deque<Bottleneck> lastSeconds;
    int watchedCity = 0;
};

} // namespace Playtest
