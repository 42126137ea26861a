/*
 * Wraps a JSON value together with the path that leads to it, so that each failed check throws a
 * ContentError naming that place. Reading starts at one Node and goes down through operator[] and
 * Elements, which extend the path and pass the owner on. Record sits on top for objects: it lists
 * the keys at the start, strikes off those that are asked for, and can then refuse the first one
 * nobody took.
 */
#include "engine/content/Node.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace Engine {

bool Node::IsNull() const {
    return json->is_null();
}

bool Node::IsBool() const {
    return json->is_boolean();
}

bool Node::IsNumber() const {
    return json->is_number();
}

bool Node::IsString() const {
    return json->is_string();
}

bool Node::IsArray() const {
    return json->is_array();
}

bool Node::IsObject() const {
    return json->is_object();
}

bool Node::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return json->get<bool>();
}

double Node::AsNumber() const {
    if (!IsNumber()) Fail("expected a number");
    return json->get<double>();
}

// Both bounds are inclusive. 2.0 passes as a whole number and 2.5 does not. The size is checked
// before the conversion, because a double of 2^63 or more doesn't fit the integer.
std::int64_t Node::AsInteger(std::int64_t min, std::int64_t max) const {
    const double number = AsNumber();
    if (number != std::floor(number) || std::abs(number) >= 0x1p63) Fail("expected a whole number");
    const auto value = json->get<std::int64_t>();
    if (value < min || value > max) Fail(fmt::format("expected a number from {} to {}", min, max));
    return value;
}

const std::string& Node::AsString() const {
    if (!IsString()) Fail("expected a text");
    return json->get_ref<const std::string&>();
}

std::vector<Node> Node::Elements() const {
    if (!IsArray()) Fail("expected a list");
    std::vector<Node> elements;
    elements.reserve(json->size());
    for (const Json& element : *json) {
        // The size before the insertion is the element's index, so the first path ends in "[0]".
        // The owner is passed on but partial is not, so elements are read as complete values.
        elements.emplace_back(element, where + '[' + std::to_string(elements.size()) + ']').owner = owner;
    }
    return elements;
}

std::vector<std::string> Node::Keys() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::string> keys;
    keys.reserve(json->size());
    for (auto member = json->begin(); member != json->end(); ++member) keys.push_back(member.key());
    return keys;
}

bool Node::Has(std::string_view key) const {
    return IsObject() && json->contains(key);
}

Node Node::operator[](std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto found = json->find(key);
    if (found == json->end()) Fail(fmt::format("\"{}\" is missing", key));
    Node member(*found, fmt::format("{}.{}", where, key));
    member.owner = owner;
    member.partial = partial;
    return member;
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", where, problem));
}

// A value that isn't an object fails here, in Keys.
Record::Record(Node whole) : node(std::move(whole)), remaining(node.Keys()) {}

std::optional<Node> Record::Take(std::string_view key) {
    if (std::erase(remaining, key) == 0) return std::nullopt;
    return node[key];
}

// A missing key fails in operator[]. Unlike Take, this also returns a key that was taken before.
Node Record::Require(std::string_view key) {
    std::erase(remaining, key);
    return node[key];
}

void Record::RefuseRemaining() const {
    if (!remaining.empty()) node[remaining.front()].Fail("unknown key");
}

} // namespace Engine
