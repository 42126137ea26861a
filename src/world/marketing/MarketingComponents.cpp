/*
 * Reads the prestige levels and the campaigns from content, and saves a city's level, campaign and
 * timer. Campaigns are looked up by a type that content does not supply.
 */
#include "world/marketing/MarketingComponents.h"

#include "core/serialization/Binary.h"
#include "core/time/SimpleTimer.h"
#include "engine/content/Fields.h"

namespace Project {

void BrandPrestige::Describe(Fields& fields) {
    fields("price", price);
    fields("guestsPerMinute", guestsPerMinute);
}

void BrandPrestigeSettings::Describe(Fields& fields) {
    fields("prestige", prestige);
}

void BrandPrestigeSettings::Read(const Node& node) {
    ReadOnlyComponent::Read(node);
    // Marketing clamps the saved index between 0 and the last level, which needs a level to exist.
    if (prestige.empty()) node["prestige"].Fail("there must be at least one level");
}

void Campaign::Describe(Fields& fields) {
    fields("priceFactorCost", priceFactorCost);
    fields("guestsFactor", guestsFactor);
    fields("durationInMinutes", durationInMinutes);
}

int Campaign::GuestTrafficPercentage() const {
    // Rounds because a float holds 1.15 as slightly less: the result, just under 15, would
    // otherwise be cut to 14.
    return static_cast<int>(std::nearbyint((guestsFactor - 1) * 100));
}

void MarketingCampaignsSettings::Describe(Fields& fields) {
    fields("posters", posters);
    fields("billboards", billboards);
    fields("heralds", heralds);
    fields("waxPlates", waxPlates);
}

const Campaign* MarketingCampaignsSettings::GetCampaign(CampaignType type) const {
    if (type == CampaignType::None) return nullptr;
    // The types set in the header decide, not the field names: `Heralds` finds `billboards`.
    for (const Campaign* campaign : {&posters, &billboards, &heralds, &waxPlates}) {
        if (campaign->type == type) return campaign;
    }
    throw std::out_of_range("type");
}

void MarketingStatusComponent::SaveBinary(BinaryWriter& writer) const {
    writer.Write(brandPrestigeIndex, activeCampaignType);
    writer.WriteIfExists(timer);
}

void MarketingStatusComponent::LoadBinary(BinaryReader& reader) {
    reader.Read(brandPrestigeIndex, activeCampaignType);
    reader.ReadIfExists(timer);
}

} // namespace Project
