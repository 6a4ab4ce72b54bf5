#pragma once

// The one way a solver, a model or a view says that it gives no figure, and why: a Result<T>
// holds either the value or a Failure whose reason is the message a front end shows. Its surface
// is std::optional's and std::expected's (has_value, *, ->, value, error), so a caller reads it
// as either.

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace capillary {

// What kind of failure, for a caller that acts on it (an exit code, a greyed column); the words
// are in Failure::reason.
enum class FailureKind {
    OutOfRange,     // an input outside what the equations, the model or the chart cover
    NotConverged,   // an iteration that did not reach its tolerance
    ChokedAtInlet,  // the flow reaches the speed of sound before any length of tube
    NotACapillary,  // no tube of this bore that a capillary can be carries the flow
    NoFlow,         // the flow ends before the tube does (rating), or rounds to nothing
};

struct Failure {
    FailureKind kind = FailureKind::OutOfRange;
    // A clause that completes "… gives no figure:", lower case, without a final stop: "the
    // temperature is above the critical point less 1 K". A front end frames it.
    std::string reason;

    friend bool operator==(const Failure&, const Failure&) = default;
};

template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}            // NOLINT
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT

    bool has_value() const { return state_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    const T& value() const& { return checked(); }
    T& value() & { return const_cast<T&>(checked()); }
    T&& value() && { return std::move(const_cast<T&>(checked())); }
    const T& operator*() const& { return *std::get_if<0>(&state_); }
    T& operator*() & { return *std::get_if<0>(&state_); }
    const T* operator->() const { return std::get_if<0>(&state_); }
    T* operator->() { return std::get_if<0>(&state_); }

    // Only when there is no value.
    const Failure& error() const { return *std::get_if<1>(&state_); }
    const std::string& reason() const { return error().reason; }

    // The value, or `fallback` where there is none.
    T value_or(T fallback) const { return has_value() ? **this : std::move(fallback); }

  private:
    const T& checked() const {
        if (!has_value()) throw std::logic_error("Result read without a value: " + reason());
        return *std::get_if<0>(&state_);
    }

    std::variant<T, Failure> state_;
};

}  // namespace capillary
