#include "engine/properties/reference/mixture_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/properties/reference/check_points.h"
#include "engine/properties/reference/fluids/r1234yf.h"
#include "engine/properties/reference/fluids/r125.h"
#include "engine/properties/reference/fluids/r134a.h"
#include "engine/properties/reference/fluids/r32.h"

namespace capillary::reference {
namespace {

const FluidCoefficients& r32 = fluids::r32::kFluid;
const FluidCoefficients& r125 = fluids::r125::kFluid;
const FluidCoefficients& r1234yf = fluids::r1234yf::kFluid;
const FluidCoefficients& r134a = fluids::r134a::kFluid;

double residualAt(const MixtureModel& model, double temperatureK, double molarDensity,
                  const Composition& x) {
    const ReducingState red = model.reducing(x);
    return model.residual(red.temperatureK / temperatureK, molarDensity * red.molarVolume, x).a;
}

// αr of the pairs at the states their papers publish, x = (0.4, 0.6) in the order written.
TEST(MixtureModel, MeetsThePublishedResidualHelmholtzEnergies) {
    const struct {
        const FluidCoefficients* first;
        const FluidCoefficients* second;
        double temperatureK, molarDensity, residual;
    } cases[] = {
        {&r32, &r1234yf, 445.0, 4149.0, -0.47311064743911},
        {&r125, &r1234yf, 445.0, 3513.0, -0.46576307479447},
        {&r1234yf, &r134a, 462.0, 3698.0, -0.465508594058162},
    };
    for (const auto& c : cases) {
        const MixtureComponent components[] = {{c.first, 0.5}, {c.second, 0.5}};
        const MixtureModel model(components);
        EXPECT_NEAR(residualAt(model, c.temperatureK, c.molarDensity, {0.4, 0.6}), c.residual,
                    1e-12)
            << c.first->name << '/' << c.second->name;
        // The same mixture with its components named the other way round.
        const MixtureComponent swapped[] = {{c.second, 0.5}, {c.first, 0.5}};
        EXPECT_NEAR(residualAt(MixtureModel(swapped), c.temperatureK, c.molarDensity, {0.6, 0.4}),
                    c.residual, 1e-12)
            << c.second->name << '/' << c.first->name;
    }
}

// The fugacities are n·∂(n·αr)/∂n_i of the model itself: compared with central differences of
// n·αr(T, V, n) in each amount of substance, for binary and ternary mixtures, gas and liquid.
TEST(MixtureModel, FugacitiesAreTheDerivativesOfTheHelmholtzEnergy) {
    const MixtureComponent r452b[] = {{&r32, 0.67}, {&r125, 0.07}, {&r1234yf, 0.26}};
    const MixtureComponent r513a[] = {{&r1234yf, 0.56}, {&r134a, 0.44}};
    const struct {
        std::span<const MixtureComponent> components;
        double temperatureK, molarDensity;
    } cases[] = {{r452b, 280.0, 200.0}, {r452b, 250.0, 15000.0}, {r513a, 300.0, 10000.0}};
    for (const auto& c : cases) {
        const MixtureModel model(c.components);
        const Composition x = model.moleFractions();
        const MixturePhase phase = model.phase(c.temperatureK, c.molarDensity, x);
        const double rt = MixtureModel::kGasConstant * c.temperatureK;
        // n moles in the volume V = 1/ρ: n·αr(T, n/V, n/Σn).
        const auto helmholtz = [&](Composition n) {
            double total = 0.0;
            for (std::size_t i = 0; i < model.size(); ++i) total += n[i];
            Composition y{};
            for (std::size_t i = 0; i < model.size(); ++i) y[i] = n[i] / total;
            return total * residualAt(model, c.temperatureK, total * c.molarDensity, y);
        };
        for (std::size_t i = 0; i < model.size(); ++i) {
            const double h = 1e-5;
            Composition up = x, down = x;
            up[i] += h;
            down[i] -= h;
            const double derivative = (helmholtz(up) - helmholtz(down)) / (2 * h);
            EXPECT_NEAR(phase.logFugacity[i] - std::log(x[i] * c.molarDensity * rt), derivative,
                        1e-7)
                << model.component(i).name << " at " << c.temperatureK << " K";
        }
    }
}

TEST(MixtureModel, RefusesAPairWithoutParameters) {
    const MixtureComponent components[] = {{&r125, 0.5}, {&r134a, 0.5}};
    EXPECT_THROW(MixtureModel{components}, std::logic_error);
}

// R125 is a component, not offered on its own: its equation and viscosity meet its check points.
TEST(MixtureModel, R125MeetsItsCheckPoints) {
    const ReferenceFluid fluid(r125, 0);
    for (const CheckPoint& point : fluid.checkPoints()) {
        const Result<double> value = checkPointValue(fluid, point);
        ASSERT_TRUE(value) << checkPointText(point) << ": " << value.reason();
        EXPECT_NEAR(*value / point.value, 1.0, point.tolerance) << checkPointText(point);
    }
}

}  // namespace
}  // namespace capillary::reference
