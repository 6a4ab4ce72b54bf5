#pragma once

#include <span>
#include <string>
#include <string_view>

namespace capillary {

namespace reference {
class ReferenceFluid;
}

struct PropertyFits;  // the sizing's polynomial fits of one refrigerant (Mdlproperties.h)

// A refrigerant, resolved once from its exact name and then held instead of the name: every
// property call takes the handle, so none compares names. A handle made from any other text
// (letter case, blanks, an unknown name) is empty: known() is false, name() is "", and every
// property taken through it is not a number.
class Refrigerant {
  public:
    struct Entry;

    Refrigerant() = default;
    // Resolving a name is the one lookup; these convert implicitly so that a name may be passed
    // where a refrigerant is taken.
    Refrigerant(const char* name);         // NOLINT(google-explicit-constructor)
    Refrigerant(std::string_view name);    // NOLINT(google-explicit-constructor)
    Refrigerant(const std::string& name);  // NOLINT(google-explicit-constructor)

    bool known() const { return entry_ != nullptr; }
    std::string_view name() const;
    // The sizing's polynomial fits: the four original refrigerants only, nullptr for the others.
    const PropertyFits* fits() const;
    // The reference equation of state and viscosity model; nullptr only for an empty handle.
    const reference::ReferenceFluid* reference() const;
    // A blend whose bubble and dew points differ (R407C, R404A, R410A, R507A and the mixtures
    // R454B, R454C, R513A, R452B).
    bool isBlend() const;

    friend bool operator==(Refrigerant a, Refrigerant b) { return a.entry_ == b.entry_; }

  private:
    explicit Refrigerant(const Entry* entry) : entry_(entry) {}
    friend std::span<const Refrigerant> refrigerants();

    const Entry* entry_ = nullptr;
};

// Every refrigerant the tool offers, in the order the lists show them (the registry's order: the
// four with the sizing's polynomial fits, then those on reference equations of state only).
std::span<const Refrigerant> refrigerants();

// Their names as a sentence gives a choice: "R22, R134a, … R410A or R507A".
std::string refrigerantChoices();

// By exact name; an empty handle for any other text.
Refrigerant findRefrigerant(std::string_view name);

}  // namespace capillary
