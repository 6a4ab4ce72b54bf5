#pragma once

// The properties a march with a suction-line heat exchanger reads at every step, tabulated once
// for a design's temperatures and interpolated linearly: the suction gas at the evaporating
// pressure from its dew point up past the capillary's inlet temperature, and the capillary's
// saturated liquid from the evaporating pressure's bubble point up to the condensing temperature.
// At 2 °F spacing the interpolation moves a film coefficient by well under 0.1 %.

#include <vector>

#include "engine/core/result.h"
#include "engine/flow/convection.h"
#include "engine/flow/tube_conditions.h"

namespace capillary {

class ExchangerProperties {
  public:
    // Fails where the reference equations give no vapour or liquid in the span, with why.
    static Result<ExchangerProperties> build(const TubeConditions& conditions, double superheatF);

    double suctionPressurePsia() const { return suctionPsia_; }
    // The gas leaving the evaporator, at the evaporating (dew) temperature plus the superheat.
    double suctionInletF() const { return suctionInletF_; }
    double suctionInletEnthalpy() const { return suctionInletEnthalpy_; }
    double suctionTemperatureF(double enthalpy) const;
    double suctionEnthalpy(double tF) const;
    FilmProperties suctionFilm(double tF) const;

    FilmProperties liquidFilm(double tF) const;
    // The temperature whose saturated liquid has this enthalpy, to the table's interpolation.
    double liquidTemperatureF(double enthalpy) const;

    // One temperature of a table: the enthalpy and the film properties there.
    struct Node {
        double tF, enthalpy;
        FilmProperties film;
    };

  private:
    static Node between(const std::vector<Node>& nodes, double tF);
    static double temperatureOf(const std::vector<Node>& nodes, double enthalpy);

    double suctionPsia_ = 0.0;
    double suctionInletF_ = 0.0;
    double suctionInletEnthalpy_ = 0.0;
    std::vector<Node> suction_;  // by rising temperature, evenly spaced
    std::vector<Node> liquid_;
};

}  // namespace capillary
