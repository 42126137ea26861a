/*
 * Runs one arithmetic or comparison operator on the values from the blueprint and logs the
 * operands with the outcome. The actions are const and leave the fields as they are, so they can
 * run in any order and as often as needed. Arithmetic goes through LogResult and comparisons
 * through LogComparison.
 */
#include "world/money/BigNumbersTools.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"

namespace Project {
namespace {

// The right operand arrives as finished text, because it is a BigNumber in some calls and a float
// in others.
void LogResult(BigNumber left, std::string_view operation, const std::string& right, BigNumber result) {
    Log::Info("{} {} {} = {}", left.ToString(), operation, right, result.ToString());
}

// The right side comes twice, as a BigNumber to compare and as text to print, so a float is still
// logged in its own form. An equals sign is what remains when neither > nor < holds.
void LogComparison(BigNumber left, BigNumber right, const std::string& rightText) {
    Log::Info("{} {} {}", left.ToString(), left > right ? '>' : left < right ? '<' : '=', rightText);
}

} // namespace

void BigNumbersCalculator::Describe(Fields& fields) {
    fields.Optional("first", first);
    fields.Optional("second", second);
    fields.Optional("float", factor);
}

void BigNumbersCalculator::Add() const {
    LogResult(first, "+", second.ToString(), first + second);
}

void BigNumbersCalculator::Subtract() const {
    LogResult(first, "–", second.ToString(), first - second);
}

void BigNumbersCalculator::Multiply() const {
    LogResult(first, "*", second.ToString(), first * second);
}

void BigNumbersCalculator::Divide() const {
    LogResult(first, "/", second.ToString(), first / second);
}

void BigNumbersCalculator::MultiplyByFactor() const {
    LogResult(first, "*", fmt::to_string(factor), first * factor);
}

void BigNumbersCalculator::DivideByFactor() const {
    LogResult(first, "/", fmt::to_string(factor), first / factor);
}

void BigNumbersCalculator::CompareBigNumbers() const {
    LogComparison(first, second, second.ToString());
}

void BigNumbersCalculator::CompareBigNumberWithFloat() const {
    LogComparison(first, factor, fmt::to_string(factor));
}

} // namespace Project
