/*
 * Works out where the copies of a repeated object stand. Each form in "repeat" turns the current
 * list of places into a new one, either by adding mirror images or by combining every place with a
 * list of moves, and may then vary the results at random. Forms are applied in order, so a line of
 * 3 followed by a ring of 4 gives 12 places. Keys are taken from a Record, so a key that the
 * chosen form doesn't use is an error.
 */
#include "engine/content/Repeat.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"

namespace Engine {

namespace {

/// How far copies may differ from one another.
struct Variation {
    Vec3 at{0};
    float turn = 0;
    float scale = 0;

    void Describe(Fields& fields) {
        fields.Optional("at", at);
        fields.Optional("turn", turn);
        fields.Optional("scale", scale);
    }
};

/// A turn about the vertical, made at the repeated object's own position, and then a shift.
struct Move {
    Vec3 shift{0};
    float turn = 0;
};

Quat Yaw(float degrees) {
    return Euler({0, degrees, 0});
}

/// Rounded down, since a count is often worked out from a length.
int Count(Record& form) {
    const Node node = form.Require("count");
    const double count = node.AsNumber();
    // Written as a negation so that a value that is not a number is refused too.
    if (!(count >= 0 && count <= 10'000)) node.Fail("expected a number from 0 to 10000");
    // The small addition keeps a result such as 2.9999999 from becoming 2.
    return static_cast<int>(count + 1e-6);
}

// The first copy stays at the object's own place: a step of 2 with a count of 3 gives shifts of 0,
// 2 and 4. The turn grows in the same way.
std::vector<Move> Line(Record& form) {
    const Vec3 step = form.Require("step").As<Vec3>();
    float turn = 0;
    form.Take("turn", turn);
    std::vector<Move> moves;
    for (int i = 0, count = Count(form); i < count; ++i) moves.push_back({step * float(i), turn * float(i)});
    return moves;
}

// Three copies on an arc of 180 have two gaps and stand at 0, 90 and 180; four on a full circle
// stand at 0, 90, 180 and 270. A single copy on an open arc still counts one gap, which avoids a
// division by zero.
std::vector<Move> Ring(Record& form) {
    const int count = Count(form);
    const float radius = form.Require("radius").As<float>();
    float from = 0, arc = 360;
    form.Take("from", from);
    form.Take("arc", arc);
    // An open arc has a copy at each end; in a full circle those would be the same place.
    const int gaps = std::abs(arc) < 360 ? std::max(count - 1, 1) : count;
    std::vector<Move> moves;
    for (int i = 0; i < count; ++i) {
        const float angle = from + arc * float(i) / float(gaps);
        // The copy is turned by the angle at which it stands, so the side that faces outwards is
        // the same all around the ring.
        moves.push_back({Yaw(angle) * Vec3(0, 0, radius), angle});
    }
    return moves;
}

// Two numbers are x and z, three are x, y and z, and a fourth is the turn.
std::vector<Move> Points(Record& form) {
    std::vector<Move> moves;
    for (const Node& point : form.Require("at").Elements()) {
        const auto numbers = point.As<std::vector<float>>();
        if (numbers.size() < 2 || numbers.size() > 4) point.Fail("expected two to four numbers");
        const Vec3 shift =
            numbers.size() == 2 ? Vec3(numbers[0], 0, numbers[1]) : Vec3(numbers[0], numbers[1], numbers[2]);
        moves.push_back({shift, numbers.size() == 4 ? numbers[3] : 0});
    }
    return moves;
}

// Places are drawn at random around the object and dropped if too near an earlier one. There are
// 20 tries per copy wanted, so a tight area can yield fewer than the count instead of looping
// forever.
std::vector<Move> Scatter(Record& form, Random& random) {
    const std::size_t count = Count(form);
    const Vec2 half = form.Require("area").As<Vec2>() / 2.f;
    float spacing = 0;
    form.Take("spacing", spacing);
    std::vector<Move> moves;
    for (std::size_t tries = count * 20; tries > 0 && moves.size() < count; --tries) {
        const Vec3 shift{random.Range(-half.x, half.x), 0, random.Range(-half.y, half.y)};
        const auto crowds = [&](const Move& other) { return glm::distance(other.shift, shift) < spacing; };
        if (std::ranges::none_of(moves, crowds)) moves.push_back({shift});
    }
    return moves;
}

// The mirror stands at the parent's origin, not at the object, so x = 3 becomes -3. The rotation
// is reflected as well: a turn of 30 about the vertical becomes -30. Mirroring twice across one
// axis cancels the flip.
Placement Mirrored(const Placement& place, const Node& axis) {
    if (axis.AsString() != "x" && axis.AsString() != "z") axis.Fail("expected \"x\" or \"z\"");
    const Vec3 flip = axis.AsString() == "x" ? Vec3(-1, 1, 1) : Vec3(1, 1, -1);
    const Quat& turn = place.rotation;
    return {place.position * flip, Quat(turn.w, -Vec3(turn.x, turn.y, turn.z) * flip), place.scale, place.flip * flip};
}

std::vector<Placement> ApplyForm(const std::vector<Placement>& places, Vec3 origin, const Node& node) {
    Record form(node);
    // With no seed, the position tells one scatter from another.
    int seed = static_cast<int>(origin.x * 131 + origin.z * 17);
    form.Take("seed", seed);
    // Scatter and "vary" draw from this one generator, so a change to the number or order of draws
    // shifts the later ones.
    Random random(seed);

    std::vector<Placement> copies;
    if (const auto axis = form.Take("mirror")) {
        copies = places;
        for (const Placement& place : places) copies.push_back(Mirrored(place, *axis));
    } else {
        // The first key present decides the form. A ring that also has "at" never reads it and
        // fails at the end.
        const auto moves = node.Has("radius") ? Ring(form)
                           : node.Has("area") ? Scatter(form, random)
                           : node.Has("at")   ? Points(form)
                                              : Line(form);
        for (const Move& move : moves) {
            const Quat turn = Yaw(move.turn);
            for (const Placement& place : places) {
                // All places turn about the base position as one group before the shift, so what
                // earlier forms laid out keeps its arrangement.
                copies.push_back({origin + turn * (place.position - origin) + move.shift, turn * place.rotation,
                                  place.scale, place.flip});
            }
        }
    }

    if (Variation vary; form.Take("vary", vary)) {
        const auto upTo = [&](float amount) { return random.Range(-amount, amount); };
        for (Placement& copy : copies) {
            copy.position += Vec3{upTo(vary.at.x), upTo(vary.at.y), upTo(vary.at.z)};
            copy.rotation = Yaw(upTo(vary.turn)) * copy.rotation;
            // One factor serves all three axes, so proportions are kept; a variation of 0.1 gives
            // 0.9 to 1.1.
            copy.scale *= 1 + upTo(vary.scale);
        }
    }
    form.RefuseRemaining();
    return copies;
}

} // namespace

// An empty list leaves the base alone, while a count of 0 in a form of moves leaves no places at
// all.
std::vector<Placement> Repeat(const Placement& base, const Node& repeat) {
    std::vector<Placement> places{base};
    for (const Node& form : repeat.IsArray() ? repeat.Elements() : std::vector{repeat}) {
        places = ApplyForm(places, base.position, form);
    }
    return places;
}

} // namespace Engine
