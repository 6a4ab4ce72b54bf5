#include "engine/flow/exchanger_flow.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/flow/flash_steps.h"
#include "engine/flow/reference_states.h"
#include "engine/wall/darcy_friction.h"
#include "engine/wall/tube_wall.h"

namespace capillary {
namespace {

using namespace flash;

// Steps of the exchanger along its length; halved near the choke. Doubling them, or halving them,
// moves the length of the worked domestic tubes by under 0.001 %. Coarse passes find the duty
// first.
constexpr int kExchangerSteps = 20;
constexpr int kCoarseSteps = 5;
constexpr double kCoarseDutyTolerance = 1e-2;  // Btu/lb
constexpr double kShortestStepFt = 1e-6;       // a step this short without a state is the choke
constexpr double kRootToleranceF = 1e-6;
constexpr double kMismatchTolerancePsi = 1e-7;
constexpr double kDutyTolerance = 1e-5;  // Btu/lb between the trial duty and the march's
constexpr int kMaxPasses = 80;

// The capillary's stream at one point of the exchanger.
struct Stream {
    double lengthFt = 0.0;
    double energy = 0.0;  // enthalpy plus kinetic energy, Btu/lb
    double suctionEnthalpy = 0.0;
    FlashState state{};  // the liquid's with its own temperature and a quality below zero
    bool liquid = false;
};

// What one march of the exchanger shares.
struct Exchange {
    const ExchangerProperties& properties;
    Duct duct;
    double massFlowLbPerH;
    double evaporatingF;
    double condensingF;  // the highest pressure's dew point: no step's end lies above it
    double capillaryArea;
    double capillaryPerimeter;
    double suctionArea;
    double suctionHydraulicFt;
    double suctionPerimeter;
};

// The capillary's stream at the pressure whose dew-point temperature is `t`, with `energy`:
// the saturated mixture, or the liquid below its bubble point at the temperature whose saturated
// liquid has that energy.
Result<Stream> streamAt(const Exchange& ex, double t, double energy) {
    const auto phases = phasesAt(ex.duct.refrigerant, t);
    if (!phases) return phases.error();
    const double x = qualityFor(ex.duct, *phases, energy);
    if (!(x <= 1)) {
        return outOfRange("the liquid evaporates completely before the evaporating temperature");
    }
    if (x >= 0) {
        const auto mixture = mixtureState(ex.duct, *phases, t, x);
        if (!mixture) return mixture.error();
        return Stream{0.0, energy, 0.0, *mixture, false};
    }
    // The liquid's temperature from the table, then one Newton step on the saturated liquid's
    // enthalpy plus its kinetic energy, with the table's heat capacity as the slope.
    const Refrigerant r = ex.duct.refrigerant;
    const double k = ex.duct.kineticFactor;
    const double v0 = 1.0 / phases->liquid.liquidDensity;
    const double guessF = ex.properties.liquidTemperatureF(energy - k * v0 * v0);
    const auto guess = saturationAt(r, guessF, "the capillary's liquid");
    if (!guess) return guess.error();
    const double vg = 1.0 / guess->liquidDensity;
    const double missing = energy - (guess->liquidEnthalpy + k * vg * vg);
    const double liquidF = guessF + missing / ex.properties.liquidFilm(guessF).cp;
    const auto liquid = saturationAt(r, liquidF, "the capillary's liquid");
    if (!liquid) return liquid.error();
    const double v = 1.0 / liquid->liquidDensity;
    const double reynolds =
        ex.duct.massFluxPerS * kSecondsPerHour * ex.duct.diameterFt / liquid->liquidViscosity;
    const double f = darcyFriction(kCopperRoughnessFt / ex.duct.diameterFt, reynolds);
    if (!std::isfinite(f)) return outOfRange("the wall friction of the liquid has no figure");
    return Stream{0.0, energy, 0.0, FlashState{t, liquidF, phases->pressurePsia, x, v, reynolds, f},
                  true};
}

// Heat per length from the capillary to the suction gas, Btu/(h·ft), through both films in
// series, each on its own side's wetted perimeter.
double heatPerLength(const Exchange& ex, const Stream& s) {
    const ExchangerProperties& p = ex.properties;
    // A trial duty below the consistent one would take the gas colder than it enters; it never
    // is, so the trial reads the gas at its entry temperature there.
    const double suctionF = std::max(p.suctionInletF(), p.suctionTemperatureF(s.suctionEnthalpy));
    const double capillaryF = s.state.temperatureF;
    const double hCapillary = filmCoefficient(ex.massFlowLbPerH, ex.capillaryArea,
                                              ex.duct.diameterFt, p.liquidFilm(capillaryF));
    const double hSuction = filmCoefficient(ex.massFlowLbPerH, ex.suctionArea,
                                            ex.suctionHydraulicFt, p.suctionFilm(suctionF));
    const double conductance =
        1.0 / (1.0 / (hCapillary * ex.capillaryPerimeter) + 1.0 / (hSuction * ex.suctionPerimeter));
    return conductance * (capillaryF - suctionF);
}

// The momentum balance of a step of `lengthFt` between two states: zero where they agree.
double momentumMismatch(const Exchange& ex, const Stream& a, const Stream& b, double lengthFt) {
    const double g2 = ex.duct.massFluxPerS * ex.duct.massFluxPerS;
    const double f = (a.state.friction + b.state.friction) / 2;
    const double v = (a.state.specificVolume + b.state.specificVolume) / 2;
    return drive(ex.duct, a.state, b.state) - f * g2 * v * lengthFt / (2 * ex.duct.diameterFt);
}

enum class StepEnd { Reached, Choked, Evaporating };

// A trial duty so large that the gas heats the capillary, which then heats the gas further:
// such a pass has no consistent end. The one failure of this kind in the march.
Failure overheated() {
    return {FailureKind::NoFlow, "the suction gas would heat the capillary's flow"};
}
bool isOverheated(const Failure& f) { return f.kind == FailureKind::NoFlow; }

struct StepResult {
    StepEnd end = StepEnd::Reached;
    Stream next;
};

// One step of `lengthFt` from `a`: the end's pressure (as its dew-point temperature) solved so
// that the momentum balance holds, the end's energy by the trapezoidal rule on the heat. No
// pressure satisfies the balance where the flow chokes inside the step.
class StepSolver {
  public:
    // `ceilingEnergy`: the capillary's energy entering the exchanger, which only a trial duty
    // too large (a gas warmer than the capillary) would take it above.
    StepSolver(const Exchange& ex, const Stream& a, double lengthFt, double ceilingEnergy)
        : ex_(ex),
          a_(a),
          length_(lengthFt),
          ceiling_(ceilingEnergy),
          heatA_(heatPerLength(ex, a)) {}

    // From a guess of the end's dew-point temperature and of the mismatch's slope against it (not
    // a number where there is none yet).
    Result<StepResult> solve(double guessF, double slopeHint);
    // The mismatch's slope against the end's temperature near the solution, for the next step.
    double slope() const { return slope_; }

  private:
    // The end state at `t` and its mismatch; remembers the last state tried. The end's heat is
    // the one of the state tried before, so that the heat settles with the pressure.
    Result<double> mismatchAt(double t) {
        const double perLb = length_ / ex_.massFlowLbPerH;
        const double energy = a_.energy - (heatA_ + heatB_) / 2 * perLb;
        if (energy > ceiling_) return overheated();
        auto end = streamAt(ex_, t, energy);
        if (!end) return end.error();
        end->suctionEnthalpy = a_.suctionEnthalpy + energy - a_.energy;
        end->lengthFt = a_.lengthFt + length_;
        heatB_ = heatPerLength(ex_, *end);
        last_ = *end;
        return momentumMismatch(ex_, a_, *end, length_);
    }

    // Secant steps from the guess; none where they leave the subsonic branch or stall.
    Result<std::optional<StepResult>> secant(double guessF, double slopeHint);
    Result<StepResult> bracketFrom(double t);

    Result<StepResult> settle(double low, double gLow, double high, double gHigh);
    Result<StepResult> beyondTheMaximum(double low, double high, double gHigh);

    const Exchange& ex_;
    const Stream& a_;
    double length_;
    double ceiling_;
    double heatA_;
    double heatB_ = heatA_;
    double slope_ = NAN;
    Stream last_;
};

// The mismatch falls as the end's pressure rises; `low` (a lower pressure) has it above zero.
Result<StepResult> StepSolver::settle(double low, double gLow, double high, double gHigh) {
    int lastSide = 0;
    for (int pass = 0; pass < kMaxPasses && high - low > kRootToleranceF; ++pass) {
        double t = (low * gHigh - high * gLow) / (gHigh - gLow);
        if (!(t > low && t < high)) t = (low + high) / 2;
        const auto g = mismatchAt(t);
        if (!g) return g.error();
        if (*g == 0) return StepResult{StepEnd::Reached, last_};
        if (*g > 0) {
            low = t;
            gLow = *g;
            if (lastSide == -1) gHigh /= 2;
            lastSide = -1;
        } else {
            high = t;
            gHigh = *g;
            if (lastSide == 1) gLow /= 2;
            lastSide = 1;
        }
    }
    const auto g = mismatchAt((low + high) / 2);
    if (!g) return g.error();
    return StepResult{StepEnd::Reached, last_};
}

// The mismatch fell as the pressure fell from `high` to `low`: the flow may have passed its
// greatest drive, the choke. A golden-section search for that greatest mismatch; where it is
// still below zero, no end state exists and the flow chokes inside the step.
Result<StepResult> StepSolver::beyondTheMaximum(double low, double high, double gHigh) {
    constexpr double kGolden = 0.6180339887498949;
    double a = low, b = high;
    double c = b - kGolden * (b - a), d = a + kGolden * (b - a);
    auto gc = mismatchAt(c);
    if (!gc) return gc.error();
    auto gd = mismatchAt(d);
    if (!gd) return gd.error();
    for (int pass = 0; pass < kMaxPasses && b - a > kRootToleranceF; ++pass) {
        if (*gd >= 0) return settle(d, *gd, high, gHigh);
        if (*gc >= 0) return settle(c, *gc, high, gHigh);
        if (*gc > *gd) {
            b = d;
            d = c;
            gd = gc;
            c = b - kGolden * (b - a);
            gc = mismatchAt(c);
            if (!gc) return gc.error();
        } else {
            a = c;
            c = d;
            gc = gd;
            d = a + kGolden * (b - a);
            gd = mismatchAt(d);
            if (!gd) return gd.error();
        }
    }
    return StepResult{StepEnd::Choked, a_};
}

Result<std::optional<StepResult>> StepSolver::secant(double guessF, double slopeHint) {
    constexpr int kSecantPasses = 12;
    const double startF = a_.state.saturationF;
    // A mismatch this small, against forces of the order of the pressure's, is met.
    const double tolerance = kMismatchTolerancePsi * kPressureForce;
    const auto reached = [&] { return std::optional(StepResult{StepEnd::Reached, last_}); };
    double t0 = std::clamp(guessF, ex_.evaporatingF, std::min(startF + 1.0, ex_.condensingF));
    auto g0 = mismatchAt(t0);
    if (!g0) return g0.error();
    if (std::abs(*g0) <= tolerance) return reached();
    double t1 = std::isfinite(slopeHint) && slopeHint < 0 ? t0 - *g0 / slopeHint
                                                          : t0 + (*g0 > 0 ? 1e-3 : -1e-3);
    for (int pass = 0; pass < kSecantPasses; ++pass) {
        t1 = std::clamp(t1, ex_.evaporatingF, ex_.condensingF);
        auto g1 = mismatchAt(t1);
        if (!g1) return g1.error();
        if (t1 != t0) slope_ = (*g1 - *g0) / (t1 - t0);
        if (std::abs(*g1) <= tolerance || std::abs(t1 - t0) < kRootToleranceF) return reached();
        // The mismatch must fall as the pressure rises; otherwise the choke is near.
        if (!(slope_ < 0)) return std::optional<StepResult>();
        const double next = t1 - *g1 / slope_;
        if (!std::isfinite(next)) return std::optional<StepResult>();
        if (next < ex_.evaporatingF && t1 <= ex_.evaporatingF) {
            return std::optional(StepResult{StepEnd::Evaporating, a_});
        }
        t0 = t1;
        g0 = g1;
        t1 = next;
    }
    return std::optional<StepResult>();
}

Result<StepResult> StepSolver::solve(double guessF, double slopeHint) {
    const auto quick = secant(guessF, slopeHint);
    if (!quick) return quick.error();
    if (*quick) return **quick;
    const double startF = a_.state.saturationF;
    return bracketFrom(
        std::clamp(guessF, ex_.evaporatingF, std::min(startF + 1.0, ex_.condensingF)));
}

Result<StepResult> StepSolver::bracketFrom(double t) {
    const double startF = a_.state.saturationF;
    auto g = mismatchAt(t);
    if (!g) return g.error();
    double stride = std::max(std::abs(startF - t), 1e-3);
    if (*g > 0) {  // the pressure fell too far: search upwards
        for (int pass = 0; pass < kMaxPasses; ++pass) {
            if (t >= ex_.condensingF) break;
            const double up = std::min(t + stride, ex_.condensingF);
            const auto gUp = mismatchAt(up);
            if (!gUp) return gUp.error();
            if (*gUp <= 0) return settle(t, *g, up, *gUp);
            t = up;
            g = gUp;
            stride *= 2;
        }
        return Failure{FailureKind::NotConverged, "a step along the exchanger found no pressure"};
    }
    for (int pass = 0; pass < kMaxPasses; ++pass) {  // not far enough: search downwards
        if (t <= ex_.evaporatingF) return StepResult{StepEnd::Evaporating, a_};
        const double down = std::max(t - stride, ex_.evaporatingF);
        const auto gDown = mismatchAt(down);
        if (!gDown) return gDown.error();
        if (*gDown >= 0) return settle(down, *gDown, t, *g);
        if (*gDown < *g) return beyondTheMaximum(down, t, *g);
        t = down;
        g = gDown;
        stride *= 2;
    }
    return Failure{FailureKind::NotConverged, "a step along the exchanger found no pressure"};
}

// One pass along the exchanger for a trial suction outlet enthalpy.
struct ExchangerRun {
    ExchangerFlowEnd end = ExchangerFlowEnd::Outlet;
    bool choked = false;
    std::vector<Stream> points;  // the exchanger's inlet first
    std::vector<PhaseChange> changes;
};

Result<ExchangerRun> runExchanger(const Exchange& ex, Stream start, double endFt, int steps) {
    ExchangerRun run;
    run.points.push_back(start);
    const double fullStep = (endFt - start.lengthFt) / steps;
    double step = fullStep;
    double slope = 0.0;  // of the dew-point temperature along the tube, °F/ft, from the last step
    double mismatchSlope = NAN;
    while (run.points.back().lengthFt < endFt) {
        const Stream& a = run.points.back();
        const double length = std::min(step, endFt - a.lengthFt);
        StepSolver solver(ex, a, length, start.energy);
        const auto result = solver.solve(a.state.saturationF + slope * length, mismatchSlope);
        if (!result && isOverheated(result.error())) {
            run.end = ExchangerFlowEnd::NoConsistentFlow;
            return run;
        }
        if (!result) return result.error();
        if (result->end == StepEnd::Evaporating) {
            run.end = ExchangerFlowEnd::InExchanger;
            return run;
        }
        if (result->end == StepEnd::Choked) {
            if (length > kShortestStepFt) {
                step = length / 2;
                continue;
            }
            run.end = ExchangerFlowEnd::InExchanger;
            run.choked = true;
            return run;
        }
        const Stream& b = result->next;
        if (a.liquid != b.liquid) {
            // Where the quality, carried on below zero in the liquid, passes zero.
            const double share = a.state.quality / (a.state.quality - b.state.quality);
            run.changes.push_back({b.liquid ? false : true, a.lengthFt + share * length});
        }
        slope = (b.state.saturationF - a.state.saturationF) / length;
        if (std::isfinite(solver.slope())) mismatchSlope = solver.slope();
        run.points.push_back(b);
        step = std::min(fullStep, step * 2);
        if (run.points.back().lengthFt > endFt - 1e-9 * endFt) run.points.back().lengthFt = endFt;
    }
    return run;
}

}  // namespace

namespace {

Failure noConsistentFlow() {
    return {FailureKind::NotConverged,
            "no suction outlet temperature makes the capillary and the suction gas agree at this "
            "flow: the flow only just condenses again inside the exchanger"};
}

// The adiabatic inlet section: the points of the march up to `inletFt`, and the stream there.
struct InletSection {
    ExchangerFlowEnd end = ExchangerFlowEnd::Outlet;
    std::vector<FlowProfilePoint> profile;
    std::vector<PhaseChange> changes;
    Stream atExchanger;
    // Where the flow ended, when it ended inside the section.
    double reachFt = 0.0;
    std::optional<ChokePoint> choke;
};

// The two-phase state whose step from `from` has the length `lengthFt`: bisection on the
// temperature between the step's ends, where the step's length grows as the temperature falls.
Result<FlashState> stateAfter(const Duct& duct, const MarchPoint& from, const MarchPoint& to,
                              double lengthFt) {
    double high = from.state.saturationF, low = to.state.saturationF;
    for (int pass = 0; pass < kMaxPasses && high - low > kRootToleranceF; ++pass) {
        const double mid = (high + low) / 2;
        const auto s = flashAt(duct, mid);
        if (!s) return s.error();
        (stepLength(duct, from.state, *s) < lengthFt ? high : low) = mid;
    }
    return flashAt(duct, (high + low) / 2);
}

Result<InletSection> inletSection(const Exchange& ex, const TubeConditions& c, double inletFt,
                                  double stepF) {
    Duct duct = ex.duct;
    const auto inlet = enterLiquid(c, stepF, duct);
    if (!inlet) return inlet.error();
    InletSection section;
    FlowProfilePoint first = profilePoint(duct, inlet->flash, 0.0);
    first.pressurePsia = inlet->condensingPsia;
    section.profile.push_back(first);
    const double energy = duct.inletEnergy;
    if (inlet->liquidLengthFt >= inletFt) {
        // Still liquid where the exchanger begins: the pressure falls linearly with friction.
        const double share = inlet->liquidLengthFt > 0 ? inletFt / inlet->liquidLengthFt : 0.0;
        const double psia =
            inlet->condensingPsia - share * (inlet->condensingPsia - inlet->flash.pressurePsia);
        const auto t = dewTemperatureAt(c.refrigerant, psia, "the pressure at the exchanger");
        if (!t) return t.error();
        const auto s = streamAt(ex, *t, energy);
        if (!s) return s.error();
        section.atExchanger = *s;
        section.atExchanger.lengthFt = inletFt;
        return section;
    }
    std::vector<MarchPoint> points{{inlet->flash, inlet->liquidLengthFt}};
    const auto choked = marchToEnd(duct, c.evaporatingF, stepF, points);
    if (!choked) return choked.error();
    section.changes.push_back({true, inlet->liquidLengthFt});
    std::size_t k = 0;
    while (k + 1 < points.size() && points[k + 1].lengthFt <= inletFt) ++k;
    for (std::size_t i = 0; i <= k; ++i) {
        section.profile.push_back(profilePoint(duct, points[i].state, points[i].lengthFt));
    }
    if (k + 1 == points.size() && points[k].lengthFt < inletFt) {
        section.end = ExchangerFlowEnd::InInletSection;
        section.reachFt = points[k].lengthFt;
        if (*choked)
            section.choke = ChokePoint{points[k].state.temperatureF, points[k].state.pressurePsia};
        return section;
    }
    FlashState at = points[k].state;
    if (points[k].lengthFt < inletFt) {
        const auto s = stateAfter(duct, points[k], points[k + 1], inletFt - points[k].lengthFt);
        if (!s) return s.error();
        at = *s;
    }
    section.atExchanger = Stream{inletFt, energy, 0.0, at, false};
    return section;
}

Exchange exchangeFor(const ExchangerProperties& properties, const TubeConditions& c,
                     const SuctionExchanger& x, double diameterFt, double massFlowLbPerH) {
    constexpr double kPi = std::numbers::pi;
    Exchange ex{properties,
                ductFor(c.refrigerant, diameterFt, massFlowLbPerH),
                massFlowLbPerH,
                c.evaporatingF,
                c.condensingF,
                kPi * diameterFt * diameterFt / 4,
                kPi * diameterFt,
                0.0,
                0.0,
                0.0};
    const double ds = x.suctionBoreFt;
    if (x.kind == ExchangerKind::Lateral) {
        ex.suctionArea = kPi * ds * ds / 4;
        ex.suctionHydraulicFt = ds;
        ex.suctionPerimeter = kPi * ds;
    } else {
        const double outer = x.outerDiameterFt(diameterFt);
        ex.suctionArea = kPi * (ds * ds - outer * outer) / 4;
        ex.suctionHydraulicFt = ds - outer;
        ex.suctionPerimeter = kPi * outer;
    }
    return ex;
}

// A pass's trial duty and how far the duty it finds misses it.
struct DutyPoint {
    double duty = 0.0;
    double mismatch = NAN;  // not a number where the pass ended inside the exchanger
    bool ran() const { return !std::isnan(mismatch); }
};

// The consistent pass, and the mismatch's slope against the duty near it.
struct SettledDuty {
    ExchangerRun run;
    DutyPoint at;
    double slope;
};

double secantStep(const DutyPoint& a, const DutyPoint& b) {
    return b.duty - b.mismatch * (b.duty - a.duty) / (b.mismatch - a.mismatch);
}

// The suction outlet enthalpy, as the duty over the gas entering from the evaporator, at which
// the exchanger's pass of `steps` steps takes from the capillary what the gas gains. The
// mismatch falls as the trial duty grows. From no duty a fixed-point step lands beyond the
// consistent duty (from a guess, a Newton step on the guess's slope); secant steps then settle it
// inside the bracket, bisection where they leave it. A pass that ends inside the exchanger counts
// as a duty too large; where the consistent duty lies against such passes, there is none.
Result<SettledDuty> settleDuty(const Exchange& ex, const Stream& start, double endFt, int steps,
                               double tolerance, const std::optional<SettledDuty>& guess) {
    // The gas can leave no warmer than the liquid enters the exchanger.
    const double mostDuty = std::max(0.0, ex.properties.suctionEnthalpy(start.state.temperatureF) -
                                              ex.properties.suctionInletEnthalpy());
    std::optional<DutyPoint> low, high;  // mismatch above zero; below zero or ended early
    DutyPoint previous, last;
    std::optional<ExchangerRun> best;
    double slope = -1.0;
    for (int k = 0; k < kMaxPasses; ++k) {
        double trial = 0.0;
        if (k == 0) {
            trial = guess ? guess->at.duty : 0.0;
        } else if (!last.ran() && !low) {
            trial = 0.0;  // the guess took too little heat: from the coldest gas, as without one
        } else if (k == 1 && guess && guess->slope < 0) {
            trial = last.duty - last.mismatch / guess->slope;
        } else if (k == 1) {
            trial = last.duty + last.mismatch;
        } else if (previous.ran() && last.ran() && last.mismatch != previous.mismatch) {
            trial = secantStep(previous, last);
        } else {
            trial = low && high ? (low->duty + high->duty) / 2 : last.duty + last.mismatch;
        }
        if (!std::isfinite(trial)) trial = low && high ? (low->duty + high->duty) / 2 : 0.0;
        if (low && high) {
            const bool inside =
                trial > std::min(low->duty, high->duty) && trial < std::max(low->duty, high->duty);
            if (!inside) trial = (low->duty + high->duty) / 2;
            if (std::abs(high->duty - low->duty) <= tolerance * 1e-3) break;
        }
        trial = std::clamp(trial, 0.0, mostDuty);
        Stream s = start;
        s.suctionEnthalpy = ex.properties.suctionInletEnthalpy() + trial;
        auto run = runExchanger(ex, s, endFt, steps);
        if (!run) return run.error();
        if (trial == 0 && run->end != ExchangerFlowEnd::Outlet) {
            return SettledDuty{std::move(*run), {}, slope};  // even the coldest gas cannot hold it
        }
        previous = last;
        last = {trial, NAN};
        if (run->end == ExchangerFlowEnd::Outlet) {
            last.mismatch = start.energy - run->points.back().energy - trial;
            if (previous.ran() && last.mismatch != previous.mismatch) {
                slope = (last.mismatch - previous.mismatch) / (last.duty - previous.duty);
            }
            if (std::abs(last.mismatch) <= tolerance)
                return SettledDuty{std::move(*run), last, slope};
            best = std::move(*run);
        }
        (last.ran() && last.mismatch > 0 ? low : high) = last;
        if (low && high && std::abs(high->duty - low->duty) <= tolerance * 1e-3) break;
    }
    if (best && high && high->ran()) return SettledDuty{std::move(*best), last, slope};
    ExchangerRun none;
    none.end = ExchangerFlowEnd::NoConsistentFlow;
    none.points.push_back(start);
    return SettledDuty{std::move(none), {}, slope};
}

}  // namespace

Result<double> ExchangerFlow::tubeLengthFt() const {
    switch (end) {
        case ExchangerFlowEnd::Outlet:
            if (lengthFt > 0) return lengthFt;
            return Failure{FailureKind::ChokedAtInlet,
                           "the flow chokes at the inlet, so no length of this bore carries it"};
        case ExchangerFlowEnd::InInletSection:
            return Failure{FailureKind::NoFlow,
                           "the flow ends inside the inlet section, before the exchanger"};
        case ExchangerFlowEnd::InExchanger:
            return Failure{FailureKind::NoFlow, "the flow ends inside the exchanger"};
        case ExchangerFlowEnd::NoConsistentFlow:
            return noConsistentFlow();
    }
    return noConsistentFlow();
}

Result<ExchangerFlow> ExchangerMarch::adiabaticFlow(double diameterFt,
                                                    double massFlowLbPerH) const {
    const auto adiabatic = marchHomogeneous(conditions_, diameterFt, massFlowLbPerH);
    if (!adiabatic) return adiabatic.error();
    Duct duct = ductFor(conditions_.refrigerant, diameterFt, massFlowLbPerH);
    const auto inlet = enterLiquid(conditions_, kHomogeneousStepF, duct);
    if (!inlet) return inlet.error();
    ExchangerFlow flow;
    flow.lengthFt = adiabatic->totalLengthFt;
    if (flow.lengthFt > 0 && flow.lengthFt < exchanger_.inletLengthFt) {
        flow.end = ExchangerFlowEnd::InInletSection;
    }
    flow.choke = adiabatic->choke;
    flow.suctionOutletF = properties_.suctionInletF();
    flow.exitEnergyBtuPerLb = duct.inletEnergy;
    flow.flashPointFt = adiabatic->liquidLengthFt;
    flow.phaseChanges.push_back({true, adiabatic->liquidLengthFt});
    flow.profile = adiabatic->profile;
    return flow;
}

Result<ExchangerMarch> ExchangerMarch::prepare(const TubeConditions& conditions,
                                               const SuctionExchanger& exchanger) {
    auto properties = ExchangerProperties::build(conditions, exchanger.superheatF);
    if (!properties) return properties.error();
    return ExchangerMarch(conditions, exchanger, std::move(*properties));
}

namespace {

// The adiabatic outlet section, from the exchanger's far end to the evaporating temperature or
// the choke; appends to the flow's profile and phase changes and sets its end.
Result<std::monostate> outletSection(const Exchange& ex, const Stream& from, double stepF,
                                     ExchangerFlow& flow) {
    const Refrigerant r = ex.duct.refrigerant;
    Duct duct = ex.duct;
    double startFt = from.lengthFt;
    FlashState flash = from.state;
    duct.inletEnergy = from.energy;
    duct.inletF = from.state.saturationF;
    if (from.liquid) {
        // The liquid flashes at the bubble pressure of its own temperature, as at the inlet.
        const double liquidF = from.state.temperatureF;
        const auto flashF = flashingPointF(r, liquidF, "the liquid leaving the exchanger");
        if (!flashF) return flashF.error();
        const double g2 = duct.massFluxPerS * duct.massFluxPerS;
        const double perPsi = kPressureForce * 2 * duct.diameterFt /
                              (from.state.friction * g2 * from.state.specificVolume);
        if (*flashF <= ex.evaporatingF) {  // liquid still at the evaporating pressure
            const auto evaporating = saturationAt(r, ex.evaporatingF, "the evaporating pressure");
            if (!evaporating) return evaporating.error();
            const double length =
                std::max(0.0, from.state.pressurePsia - evaporating->dewPressurePsia) * perPsi;
            FlashState end = from.state;
            end.pressurePsia = evaporating->dewPressurePsia;
            flow.profile.push_back(profilePoint(duct, end, startFt + length));
            flow.lengthFt = startFt + length;
            flow.exitEnergyBtuPerLb = from.energy;
            return std::monostate{};
        }
        duct.inletF = *flashF;
        const auto entering = phasesAt(r, *flashF);
        if (!entering) return entering.error();
        const double v = 1.0 / entering->liquid.liquidDensity;
        duct.inletEnergy = entering->liquid.liquidEnthalpy + duct.kineticFactor * v * v;
        const auto atFlash = flashAt(duct, *flashF);
        if (!atFlash) return atFlash.error();
        flash = *atFlash;
        startFt += std::max(0.0, from.state.pressurePsia - flash.pressurePsia) * perPsi;
        flow.phaseChanges.push_back({true, startFt});
        flow.profile.push_back(profilePoint(duct, flash, startFt));
    }
    std::vector<MarchPoint> points{{flash, startFt}};
    const auto choked = marchToEnd(duct, ex.evaporatingF, stepF, points);
    if (!choked) return choked.error();
    for (std::size_t i = 1; i < points.size(); ++i) {
        flow.profile.push_back(profilePoint(duct, points[i].state, points[i].lengthFt));
    }
    const FlashState& exit = points.back().state;
    if (*choked) flow.choke = ChokePoint{exit.temperatureF, exit.pressurePsia};
    flow.lengthFt = points.back().lengthFt;
    flow.exitEnergyBtuPerLb = duct.inletEnergy;
    return std::monostate{};
}

// A flow that ends before the exchanger's far end: where, and the points it reached.
ExchangerFlow endedEarly(ExchangerFlowEnd end, double reachFt, std::optional<ChokePoint> choke,
                         std::vector<FlowProfilePoint> profile) {
    ExchangerFlow flow;
    flow.end = end;
    flow.lengthFt = reachFt;
    flow.choke = choke;
    flow.profile = std::move(profile);
    return flow;
}

}  // namespace

Result<ExchangerFlow> ExchangerMarch::march(double diameterFt, double massFlowLbPerH,
                                            std::optional<DutyHint> hint) const {
    const TubeConditions& c = conditions_;
    const double stepF = kHomogeneousStepF;
    if (std::string why = invalidInputs(c, diameterFt, massFlowLbPerH, stepF); !why.empty()) {
        return outOfRange(std::move(why));
    }
    if (const auto problem = exchangerProblem(exchanger_, diameterFt, std::nullopt)) {
        return outOfRange("the exchanger does not fit this bore: " + problem->reason);
    }
    if (exchanger_.lengthFt == 0) return adiabaticFlow(diameterFt, massFlowLbPerH);
    const Exchange ex = exchangeFor(properties_, c, exchanger_, diameterFt, massFlowLbPerH);
    const double inletFt = exchanger_.inletLengthFt;
    const double endFt = inletFt + exchanger_.lengthFt;
    auto inlet = inletSection(ex, c, inletFt, stepF);
    if (!inlet) return inlet.error();
    if (inlet->end != ExchangerFlowEnd::Outlet) {
        return endedEarly(inlet->end, inlet->reachFt, inlet->choke, std::move(inlet->profile));
    }
    const Stream& start = inlet->atExchanger;
    ExchangerFlow flow;
    flow.profile = std::move(inlet->profile);
    flow.phaseChanges = std::move(inlet->changes);
    if (exchanger_.lengthFt > 0) {
        // Coarse passes find the duty; passes of full resolution settle it from there.
        // Without a hint, coarse passes find the duty; passes of full resolution settle it.
        std::optional<SettledDuty> from;
        if (hint) from = SettledDuty{{}, {hint->duty, 0.0}, hint->slope};
        if (!from) {
            auto coarse = settleDuty(ex, start, endFt, kCoarseSteps, kCoarseDutyTolerance, {});
            if (!coarse) return coarse.error();
            if (coarse->run.end == ExchangerFlowEnd::Outlet) from = std::move(*coarse);
        }
        const auto settled = settleDuty(ex, start, endFt, kExchangerSteps, kDutyTolerance, from);
        if (!settled) return settled.error();
        const ExchangerRun* run = &settled->run;
        if (run->end != ExchangerFlowEnd::Outlet) {
            const Stream& reached = run->points.back();
            return endedEarly(run->end, reached.lengthFt,
                              run->choked ? std::optional(ChokePoint{reached.state.temperatureF,
                                                                     reached.state.pressurePsia})
                                          : std::nullopt,
                              std::move(flow.profile));
        }
        for (const Stream& s : run->points) {
            flow.profile.push_back(profilePoint(ex.duct, s.state, s.lengthFt));
            flow.exchanger.push_back({s.lengthFt, s.state.temperatureF,
                                      properties_.suctionTemperatureF(s.suctionEnthalpy)});
        }
        flow.phaseChanges.insert(flow.phaseChanges.end(), run->changes.begin(), run->changes.end());
        const Stream& far = run->points.back();
        flow.hint = DutyHint{settled->at.duty, settled->slope};
        flow.heatDutyBtuPerLb = start.energy - far.energy;
        if (const auto ended = outletSection(ex, far, stepF, flow); !ended) return ended.error();
    } else {
        if (const auto ended = outletSection(ex, start, stepF, flow); !ended) return ended.error();
    }
    flow.suctionOutletF =
        properties_.suctionTemperatureF(properties_.suctionInletEnthalpy() + flow.heatDutyBtuPerLb);
    flow.flashPointFt = flow.lengthFt;
    for (const PhaseChange& change : flow.phaseChanges) {
        if (change.flash) flow.flashPointFt = change.lengthFt;
    }
    return flow;
}

}  // namespace capillary
