#pragma once

#include <string>

#include "engine/services/AnalyticsService.h"
#include "world/promotions/AdSource.h"

namespace Project {

/// Events with named parameters: plain ones, and the publisher's, which also say where the player stands.
namespace AppMetricaController {

/// Throws if a key is given twice.
void SendEvent(const std::string& name, const AnalyticsParameters& pairs);

/// A pair replaces the common parameter of the same key.
void PelkEvent(const std::string& name, const AnalyticsParameters& pairs = {});
void PelkAdEvent(const std::string& actionType, AdSource adSource, bool success);
void PelkSpendGemsEvent(const std::string& category, const std::string& itemId, int gems);
void PelkAddGemsEvent(const std::string& category, const std::string& itemId, int gems);

} // namespace AppMetricaController

/// The publisher has no service of its own to call: its events travel with the ones above.
class Morvane {};

/// The publisher's names for things.
namespace Pelk {

/// "03_Intro" for "Chapter_Intro" and 3.
std::string TutorialEventId(std::string_view step, int index);
std::string LocationId(int number);
std::string CityId(int number);

} // namespace Pelk

} // namespace Project
