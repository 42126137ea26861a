/*
 * Follows a boost from purchase to removal and pins the byte layout of its expiration settings.
 * The purchase controller is initialized first, since its strategy previews the boost; applying
 * the strategy puts a separate boost in the General dimension, which runs its own controllers and
 * signals until Disable ends them.
 */
#include "core/boosts/Boost.h"

#include "core/TimeTest.h"
#include "core/serialization/RegisterAliases.h"

namespace Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Haste final : BoostLogicController {
    // Leaves a trace in the log, so the test can see that the controller applies before the Start
    // signal.
    void StartApplying() override { Log::Info("applied"); }
};

using Boosts = Testing::TimeTest;

TEST_F(Boosts, APurchaseGrantsAnActiveCopyOfItsPreview) {
    RegisterAlias<Haste>(Types(), TypeAlias::SampleProjectController);
    Define("Shop", R"({ "assets": {
        "Offer": { "type": "Blueprint", "TypeComponent": "InGamePurchase", "CostComponent": {},
                   "PurchaseReferenceComponent": { "purchaseReference": "Haste" } },
        "Haste": { "type": "Blueprint", "TypeComponent": "BoostController", "NameComponent": "Haste.Name",
                   "InitializedComponent": { "initializedControllers": ["SampleProjectController", "SignalsHandlerController"] },
                   "SignalsEffectsComponent": { "signalsEntries": [{ "context": "Start", "handlingType": "Debug" },
                                                                   { "context": "Finish", "handlingType": "Debug" }] } } } })");
    const auto offer = ECF::CreateWithEntityBuilder<InGamePurchaseController>("Offer");
    offer->Initialize();
    EXPECT_EQ(offer->Strategy().Name(), "Haste.Name");
    offer->Strategy().OnApply();
    offer->Disable();
    // Disabling the purchase must leave nothing behind in AppTemp; the granted copy lives on in
    // General.
    EXPECT_EQ(host.FindDimension(DimensionName::AppTemp)->EntitiesCount(), 0);

    const auto boost = General().FirstMainController<BoostController>();
    const auto expiration = boost->GetEntity().Get<ExpirationStatusComponent>();
    EXPECT_TRUE(expiration->isActive);
    EXPECT_THAT(log.Take(Log::Level::Info), ElementsAre("applied", HasSubstr("[[Start]")));

    std::vector<BoostStatus> published;
    boost->GetEntity().OnChanged<BoostStatusComponent>().Subscribe([&] { published.push_back(boost->Status()); });
    // Setting the status it already has publishes nothing, so the change to Destroyed made by
    // Disable is the only one recorded.
    boost->SetStatus(BoostStatus::Active);
    boost->Disable();
    EXPECT_THAT(published, ElementsAre(BoostStatus::Destroyed));
    EXPECT_THAT(log.Take(Log::Level::Info), ElementsAre(HasSubstr("[[Finish]")));
    EXPECT_FALSE(expiration->isActive);
    EXPECT_TRUE(boost->GetEntity().IsDestroyed());
}

TEST_F(Boosts, ExpirationSettingsKeepTheirRecord) {
    ExpirationSettings settings;
    settings.expirationConditions = ExpirationConditions::AtTime;
    settings.timeInfo = TimeInfo{9, 5};
    settings.baseCountdown = 2;
    settings.alarmBefore = 7;
    // Compares the exact bytes, because a field moved or resized in both writing and reading would
    // still pass the Reloaded check.
    EXPECT_EQ(BytesOf(settings), (Bytes{0xAC, 0x13, 0, 0, 0, 0, 1, 0,    0, 0, 1, 0xF5, 0x03, 9, 0, 0, 0,
                                        5,    0,    0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0,    0,    7, 0, 0, 0}));
    EXPECT_EQ(Reloaded(settings).timeInfo->ToString(), "9:5");
}

} // namespace
} // namespace Core
