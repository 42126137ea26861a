#pragma once

namespace Project {

class IRewardedAdHandler;

/// Tells the session, if there is one, that a video paid out; it counts them towards its no-ads offers.
void CountVideoView(IRewardedAdHandler& handler);

} // namespace Project
