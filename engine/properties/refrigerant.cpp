#include "engine/properties/refrigerant.h"

#include "engine/properties/Mdlproperties.h"
#include "engine/properties/reference/reference_fluid.h"

namespace capillary {

struct Refrigerant::Entry {
    std::string_view name;
    const PropertyFits* fits;
    const reference::ReferenceFluid* reference;
};

namespace {

const std::array<Refrigerant::Entry, kRefrigerantNames.size()>& entries() {
    // Built once, on first use; function-local statics are initialised thread-safely.
    static const auto table = [] {
        std::array<Refrigerant::Entry, kRefrigerantNames.size()> t;
        for (std::size_t i = 0; i < kRefrigerantNames.size(); ++i) {
            const std::string_view name = kRefrigerantNames[i];
            t[i] = {name, findPropertyFits(name), reference::findReferenceFluid(name)};
        }
        return t;
    }();
    return table;
}

}  // namespace

std::span<const Refrigerant> refrigerants() {
    static const auto handles = [] {
        std::array<Refrigerant, kRefrigerantNames.size()> h;
        for (std::size_t i = 0; i < h.size(); ++i) h[i] = Refrigerant(&entries()[i]);
        return h;
    }();
    return handles;
}

Refrigerant findRefrigerant(std::string_view name) {
    for (std::size_t i = 0; i < kRefrigerantNames.size(); ++i) {
        if (kRefrigerantNames[i] == name) return refrigerants()[i];
    }
    return {};
}

Refrigerant::Refrigerant(const char* name)
    : Refrigerant(name ? findRefrigerant(name) : Refrigerant()) {}
Refrigerant::Refrigerant(std::string_view name) : Refrigerant(findRefrigerant(name)) {}
Refrigerant::Refrigerant(const std::string& name) : Refrigerant(findRefrigerant(name)) {}

std::string_view Refrigerant::name() const { return entry_ ? entry_->name : std::string_view(); }
const PropertyFits* Refrigerant::fits() const { return entry_ ? entry_->fits : nullptr; }
const reference::ReferenceFluid* Refrigerant::reference() const {
    return entry_ ? entry_->reference : nullptr;
}
bool Refrigerant::isBlend() const { return entry_ && entry_->reference->isBlend(); }

}  // namespace capillary
