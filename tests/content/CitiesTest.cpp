/*
 * Checks the content of the cities, mostly by playing through them: a test examines the current
 * city, then calls Relocate and looks again until no next city exists. Facilities, gates and
 * quests are therefore fetched anew in each round. The remaining tests read settings that need no
 * move, such as the availability rows of each city, the grades of lockers and stable, and the
 * props in the templates.
 */
#include "core/entities/CoreComponents.h"
#include "core/links/SceneObjectLinks.h"
#include "engine/content/Content.h"
#include "visitors/equipment/Item.h"
#include "visitors/riders/Stable.h"
#include "visitors/riders/StableBehaviour.h"
#include "world/WorldTest.h"
#include "world/entrances/Entrance.h"
#include "world/entrances/EntranceZone.h"
#include "world/locations/LocationComponents.h"
#include "world/lockers/LockersRoom.h"
#include "world/quests/QuestKinds.h"
#include "world/quests/QuestsController.h"
#include "world/realm/Realm.h"
#include "world/spots/SimpleTrainingSpot.h"

namespace Project {
namespace {

class CitiesTest : public WorldTest {
protected:
    // The pointers own nothing and belong to the city that is current at the time of the call, so
    // gather them again after each Relocate.
    static std::vector<MainController*> Facilities() {
        std::vector<MainController*> facilities{&Game::EntranceZone(), &Game::LockersRoom()};
        for (const auto& gate : Game::EntranceZone().Entrances()) facilities.push_back(gate.get());
        for (const auto& location : Locations().Locations()) facilities.push_back(location.get());
        return facilities;
    }
};

TEST_F(CitiesTest, EveryCityHasAPlaceOfItsOwnForEveryFacility) {
    // Higher numbers overflow into the links of other types.
    constexpr int HighestLink = 22;
    // Relocate runs between rounds, so the starting city is examined before any move.
    for (;; Relocate()) {
        SCOPED_TRACE(Game::City().ToString());
        const auto facilities = Facilities();
        for (const MainController* facility : facilities) {
            SCOPED_TRACE(facility->ToString());
            const auto object = facility->GameObject();
            // Fatal, because the checks below dereference the object.
            ASSERT_TRUE(object && object->IsActiveInHierarchy());
            const int link = facility->GetEntity().Require<SceneObjectLinkComponent>()->number;
            EXPECT_TRUE(link >= 0 && link <= HighestLink);
            for (const MainController* other : facilities) {
                // Each pair is visited in both directions, so neither facility may lie within the
                // other. A facility is not compared with itself.
                EXPECT_TRUE(other == facility || !object->IsWithin(*other->GameObject())) << other->ToString();
            }
        }
        EXPECT_EQ(Locations().Locations().size(), Game::Realm().LocationArchetypes().size());
        EXPECT_TRUE(Game::Stable().StableBehaviour());
        // A failed ASSERT inside a helper returns only from that helper, so the loop has to ask
        // for it. Leaving here also avoids a Relocate with nowhere to go.
        if (HasFatalFailure() || !Game::Realm().NextCityExists()) break;
    }
}

TEST_F(CitiesTest, EveryCityListsAllTenLocationsAndOpensAFewMoreThanTheLastUpToAll) {
    // How many locations each city, from Troy on, lets the player open.
    constexpr std::array Openable{4, 5, 6, 8, 10, 10, 10, 10, 10};
    const auto& cities = Game::Realm().Cities();
    ASSERT_EQ(cities.size(), Openable.size());
    for (std::size_t index = 0; index < cities.size(); ++index) {
        SCOPED_TRACE(EnumName(cities[index]->CityType()));
        const auto& rows = cities[index]->GetEntity().Require<LocationsAvailabilityComponent>()->locationAvailabilities;
        ASSERT_EQ(rows.size(), 10);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // Row 0 must hold location type 1, row 1 type 2 and so on. Other code finds a row by
            // taking 1 from the type, so a row out of order would give it the wrong location.
            EXPECT_EQ(static_cast<std::size_t>(rows[row].locationType), row + 1);
        }
        // Locations that still wait for another one count as openable; only those closed by the
        // city itself are left out.
        EXPECT_EQ(std::ranges::count_if(rows,
                                        [](const LocationAvailability& row) {
                                            return row.status != LocationAvailabilityStatus::BlockedByCity;
                                        }),
                  Openable[index]);
        // Whatever is blocked by a location waits for the one before it, so the list opens in order.
        for (std::size_t row = 1; row < rows.size(); ++row) {
            // The row at index 4 holds type 5, so if it is blocked by a location, that must be
            // type 4 from index 3.
            if (rows[row].status == LocationAvailabilityStatus::BlockedByLocation) {
                EXPECT_EQ(rows[row].blockingLocation, rows[row - 1].locationType);
            }
        }
    }
}

TEST_F(CitiesTest, GatesCostMoreInEachCityYetItsGatesQuestsCostLittleBesideTheMove) {
    BigNumber secondGateBefore;
    for (;; Relocate()) {
        SCOPED_TRACE(Game::City().ToString());
        const auto& gates = Game::EntranceZone().Entrances();
        ASSERT_EQ(gates.size(), 6);
        const BigNumber secondGate = gates[1]->PurchaseCost();
        // The exchange stores this city's price and hands back the previous one: with prices of
        // 100 and then 250, the second round compares 250 with 100. The first city is compared
        // with a default BigNumber.
        EXPECT_GT(secondGate, std::exchange(secondGateBefore, secondGate));
        const auto next = Game::Realm().NextCity();
        // The last city has no move to measure quests against, so only its gates are checked.
        if (!next) break;

        // Each quest must cost less than a hundredth of the price of the next city.
        const BigNumber enough = next->Settings().purchaseCost / BigNumber(100);
        for (const QuestPtr& quest : Game::City().GetEntity().Require<QuestsComponent>()->quests) {
            SCOPED_TRACE(quest->Id());
            // Quests of other kinds keep this default cost, so the limit really tests only the two
            // kinds below.
            BigNumber cost;
            if (dynamic_cast<const OpenEntrances*>(quest.get())) {
                // A quest to open three gates adds up the prices of gates 0, 1 and 2. A cap above
                // the number of gates makes at() throw.
                for (int gate = 0; gate < quest->Cap(); ++gate) cost += gates.at(gate)->PurchaseCost();
            } else if (dynamic_cast<const UpgradeEntrance*>(quest.get())) {
                // A cap of 10 is priced as TotalUpgradeCost(0, 9), one less than the cap, on the
                // first gate.
                cost = gates[0]->Settings().TotalUpgradeCost(0, quest->Cap() - 1);
            }
            EXPECT_LT(cost, enough);
        }
    }
}

TEST_F(CitiesTest, NoGateTierOutgrowsTheNamedGrades) {
    for (;; Relocate()) {
        SCOPED_TRACE(Game::City().ToString());
        const EntranceSettingsComponent& last = Game::EntranceZone().Entrances().back()->Settings();
        // Takes the full sum of upgrades of the last gate, which has to stay below one
        // vigintillion.
        EXPECT_LT(last.TotalUpgradeCost(0, last.upgradesCount), BigNumber(1, NumberGrade::Vigintillions));
        if (!Game::Realm().NextCityExists()) break;
    }
}

TEST_F(CitiesTest, LockersComeInRisingNumbersThatHaveALayout) {
    int before = 0;
    for (const auto& grade :
         Game::LockersRoom().GetEntity().Require<LockersRoomSettingsComponent>()->lockersRoomGrades) {
        // Starting from 0, each count must exceed the one before, so equal neighbours fail too.
        EXPECT_GT(grade.lockersCount, std::exchange(before, grade.lockersCount));
        // The remainder after full groups of 24 must be one of these: 60 lockers leave 12 and
        // pass, while 32 leave 8 and fail.
        EXPECT_THAT(grade.lockersCount % 24, testing::AnyOf(0, 2, 4, 6, 10, 12, 18));
    }
}

TEST_F(CitiesTest, OnlyTheLastGradeOfTheStableIsFinal) {
    const auto& grades = Game::Stable().Settings().grades;
    // Compares addresses, so the loop variable must stay a reference; a copy would never be the
    // last element.
    for (const auto& grade : grades) EXPECT_EQ(grade.isFinal, &grade == &grades.back());
}

TEST_F(CitiesTest, EveryPropHasAHandAndTheBowTheLeft) {
    int bows = 0;
    for (const std::string& id : Use<Content>().IdsOfType("Template")) {
        for (const auto& spot : Load<Template>(id)->Root().GetAllInChildren<SimpleTrainingSpot>(Inactive::Include)) {
            for (const TemplateRef& prop : spot->assets) {
                const auto item = prop.Load()->Root().Get<Item>();
                // Fatal, since the slot of the item is read again below.
                ASSERT_TRUE(item && item->slotType != SlotType::None) << prop.id;
                if (!spot.As<ArcheryTrainingSpot>()) continue;
                ++bows;
                EXPECT_EQ(item->slotType, SlotType::LeftHand) << prop.id;
            }
        }
    }
    // Without this the test would pass even if no archery spot or prop were found at all.
    EXPECT_GT(bows, 0);
}

} // namespace
} // namespace Project
