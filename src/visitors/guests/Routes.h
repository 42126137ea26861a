#pragma once

#include <vector>

#include "core/states/StackState.h"
#include "engine/scene/Behaviour.h"
#include "visitors/guests/Guest.h"
#include "world/cities/Facility.h"

namespace Project {

class BezierSplineV2;

/// A fixed way through the city, which any number of agents can be on.
class Route : public Behaviour, public IAgentStateSource {
public:
    virtual Pose StartPoint() const = 0;
    virtual bool CanAccomodateGuest(IAgent&) const { return true; }
    virtual StatePtr AccommodateGuest(IAgent& agent) const = 0;
};

/// Carries an agent exactly along a spline, on or off the navigation mesh.
class SplineRoute final : public Route {
public:
    void Describe(Fields& fields) override;
    Pose StartPoint() const override;
    StatePtr AccommodateGuest(IAgent& agent) const override;

private:
    class AgentOnSplineState;

    Handle<BezierSplineV2> spline;
};

/// Is walked on the navigation mesh, from point to point.
class WaypointsRoute final : public Route {
public:
    void Describe(Fields& fields) override;
    Pose StartPoint() const override;
    StatePtr AccommodateGuest(IAgent& agent) const override;

    std::vector<Handle<SceneObject>> waypoints;
};

/// The ways out from a facility.
class ExitRoutesBehaviour final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// Null if there is none.
    Handle<Route> GetRandomExitRoute() const;

    std::vector<Handle<Route>> routes;
};

/// The state that walks a route. Without a route it is null, which a machine skips.
StatePtr WalkRoute(const Handle<Route>& route, IAgent& agent);

} // namespace Project
