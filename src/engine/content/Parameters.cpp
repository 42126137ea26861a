/*
 * Expands a parameterised definition into plain JSON. WithArguments fills a Scope with one value
 * per parameter, then has it rebuild the body, replacing texts that refer to parameters. Such a
 * text can be a formula, a lone parameter or a text with parameters inside it. Formulas are worked
 * out by a small recursive parser, in which Sum calls Product and Product calls Factor, each
 * consuming the front of the same view.
 */
#include "engine/content/Parameters.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

// A default equal to this text marks a parameter that must be given.
constexpr const char* Required = "$required";

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The values of one definition's parameters.
class Scope {
public:
    explicit Scope(const Node& definition) : definition(definition) {}

    void Set(const std::string& name, Json value) { values[name] = std::move(value); }

    // Copies the JSON recursively. Numbers, booleans and nulls pass unchanged, and an empty list
    // or object keeps its type.
    Json Apply(const Json& json) const {
        if (json.is_string()) return ApplyToText(json.get_ref<const std::string&>());
        if (!json.is_structured()) return json;
        Json result(json.type());
        for (auto member = json.begin(); member != json.end(); ++member) {
            if (json.is_array()) {
                result.push_back(Apply(*member));
            } else {
                // A key has to stay a text, so it is only interpolated. If two keys become the
                // same, the later value replaces the earlier.
                result[Interpolate(member.key())] = Apply(*member);
            }
        }
        return result;
    }

private:
    Json ApplyToText(std::string_view text) const {
        if (text.size() > 1 && text[0] == '=') {
            std::string_view rest = text.substr(1);
            const double value = Sum(rest);
            // Anything left over makes the formula invalid, as in "=2 3", where the parser stops
            // after the 2.
            if (!rest.empty()) definition.Fail(fmt::format("can't work out \"{}\"", text));
            return value;
        }
        // A text that is nothing but "$name" becomes the parameter's own value with its type, so
        // it can stand for a list, an object or null.
        if (text.size() > 1 && text[0] == '$' && std::ranges::all_of(text.substr(1), IsNameCharacter)) {
            return Value(text.substr(1));
        }
        return Interpolate(std::string(text));
    }

    // Replaces each "${name}" within a text. A string goes in without quotes, a number as a
    // double, and other values as JSON.
    std::string Interpolate(std::string text) const {
        for (std::size_t open = 0; (open = text.find("${", open)) != std::string::npos;) {
            const auto close = text.find('}', open);
            if (close == std::string::npos) definition.Fail(fmt::format("\"{}\" lacks a closing brace", text));
            const Json& value = Value(text.substr(open + 2, close - open - 2));
            const std::string piece = value.is_string()   ? value.get<std::string>()
                                      : value.is_number() ? fmt::format("{}", value.get<double>())
                                                          : value.dump();
            text.replace(open, close + 1 - open, piece);
            // Moving past the inserted piece means that it isn't searched again, so a value that
            // itself contains "${" stays as it is.
            open += piece.size();
        }
        return text;
    }

    const Json& Value(std::string_view name) const {
        const auto found = values.find(name);
        if (found == values.end()) definition.Fail(fmt::format("unknown parameter \"{}\"", name));
        return *found;
    }

    // Leading spaces are dropped even when the symbol doesn't match. Numbers and the end of a
    // formula rely on this, since from_chars skips no spaces and ApplyToText expects nothing to
    // remain.
    static bool Accept(std::string_view& rest, char symbol) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // Operators of equal rank are applied from the left, so "8-2-1" gives 5. Products are finished
    // first, so "2+3*4" gives 14.
    double Sum(std::string_view& rest) const {
        for (double value = Product(rest);;) {
            if (Accept(rest, '+')) {
                value += Product(rest);
            } else if (Accept(rest, '-')) {
                value -= Product(rest);
            } else {
                return value;
            }
        }
    }

    double Product(std::string_view& rest) const {
        for (double value = Factor(rest);;) {
            if (Accept(rest, '*')) {
                value *= Factor(rest);
            } else if (Accept(rest, '/')) {
                value /= Factor(rest);
            } else {
                return value;
            }
        }
    }

    double Factor(std::string_view& rest) const {
        if (Accept(rest, '-')) return -Factor(rest);
        if (Accept(rest, '(')) {
            const double value = Sum(rest);
            if (!Accept(rest, ')')) definition.Fail("a bracket is not closed");
            return value;
        }
        if (Accept(rest, '$')) {
            const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, IsNameCharacter));
            rest.remove_prefix(name.size());
            // The temporary Node makes a parameter that isn't a number fail under its own path in
            // "params".
            return Node(Value(name), fmt::format("{}.params.{}", definition.Where(), name)).AsNumber();
        }
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) definition.Fail(fmt::format("expected a number at \"{}\"", rest));
        rest.remove_prefix(end - rest.data());
        return value;
    }

    // A reference, so the definition must outlive the scope.
    const Node& definition;
    Json values = Json::object();
};

} // namespace

bool NeedsArguments(const Json& definition) {
    const auto parameters = definition.find("params");
    return parameters != definition.end() &&
           std::ranges::any_of(*parameters, [](const Json& fallback) { return fallback == Required; });
}

Json WithArguments(const Node& definition, const std::optional<Node>& arguments) {
    std::optional<Record> given;
    if (arguments) given.emplace(*arguments);
    Json body = definition.Raw();

    if (definition.Has("params")) {
        Scope scope(definition);
        const Node parameters = definition["params"];
        // Parameters are set in the order of the file, so a default can use those before it: with
        // "w" given as 5, a later default "=$w*2" becomes 10. One that names a later parameter
        // fails as unknown.
        for (const std::string& name : parameters.Keys()) {
            const Json& fallback = parameters[name].Raw();
            const auto argument = given ? given->Take(name) : std::nullopt;
            if (!argument && fallback == Required) {
                (arguments ? *arguments : definition).Fail(fmt::format("the argument \"{}\" is missing", name));
            }
            // An argument is stored as it is, without being expanded; only a default is. A null
            // argument counts as given.
            scope.Set(name, argument ? argument->Raw() : scope.Apply(fallback));
        }
        // This has to come before Apply, which would otherwise take the "$required" marker for a
        // parameter called "required".
        body.erase("params");
        body = scope.Apply(body);
    }
    // A definition without "params" takes no arguments, so any that were given are refused here.
    if (given) given->RefuseRemaining();
    return body;
}

} // namespace Engine
