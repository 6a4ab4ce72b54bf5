#include "engine/properties/refrigerant.h"

#include "engine/properties/Mdlproperties.h"
#include "engine/properties/reference/reference_fluid.h"

#include <vector>

namespace capillary {

struct Refrigerant::Entry {
    std::string_view name;
    const PropertyFits* fits;
    const reference::ReferenceFluid* reference;
};

namespace {

const std::vector<Refrigerant::Entry>& entries() {
    // Built once, on first use; function-local statics are initialised thread-safely.
    static const auto table = [] {
        std::vector<Refrigerant::Entry> t;
        for (const reference::ReferenceFluid* fluid : reference::referenceFluids()) {
            t.push_back({fluid->name(), findPropertyFits(fluid->name()), fluid});
        }
        return t;
    }();
    return table;
}

}  // namespace

std::span<const Refrigerant> refrigerants() {
    static const auto handles = [] {
        std::vector<Refrigerant> h;
        for (const Refrigerant::Entry& entry : entries()) h.push_back(Refrigerant(&entry));
        return h;
    }();
    return handles;
}

std::string refrigerantChoices() {
    const std::span<const Refrigerant> all = refrigerants();
    std::string text;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0) text += i + 1 == all.size() ? " or " : ", ";
        text += all[i].name();
    }
    return text;
}

Refrigerant findRefrigerant(std::string_view name) {
    for (const Refrigerant r : refrigerants()) {
        if (r.name() == name) return r;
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
