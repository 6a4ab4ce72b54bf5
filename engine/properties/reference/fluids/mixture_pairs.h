// Pair parameters of the multi-fluid mixture model: written by tools/convert-fluid from
// mixture_binary_pairs.json and mixture_departure_functions.json; convert again rather than edit.
#pragma once

#include "engine/properties/reference/fluid_coefficients.h"

namespace capillary::reference::fluids::mixture_pairs {

// R32/R125 departure n·τ^t·δ^d·exp(−δ^l): Lemmon & Jacobsen, J. Phys. Chem. Ref. Data 33 (2004)
constexpr ResidualPowerTerm kR32R125[] = {
    {-0.0072955, 4.5, 2, 1}, {0.078035, 0.57, 5, 1}, {0.61007, 1.9, 1, 2},   {0.64246, 1.2, 3, 2},
    {0.014965, 0.5, 9, 2},   {-0.34049, 2.6, 2, 3},  {0.085658, 11.4, 3, 3}, {-0.064429, 4.5, 6, 3},
};
// R32/R1234yf departure n·τ^t·δ^d·exp(−δ^l): Bell, J. Phys. Chem. Ref. Data 52 (2023)
constexpr ResidualPowerTerm kR32R1234yf[] = {
    {0.449487, 2.538296, 1, 1},
    {-0.099708, 3.208604, 2, 1},
    {0.098897, 0.456509, 3, 1},
};
// R125/R1234yf departure n·τ^t·δ^d·exp(−δ^l): Bell, J. Phys. Chem. Ref. Data 52 (2023)
constexpr ResidualPowerTerm kR125R1234yf[] = {
    {-0.032013, 0.00803, 1, 1},
};
// R1234yf/R134a departure n·τ^t·δ^d·exp(−δ^l): Bell, J. Phys. Chem. Ref. Data 51 (2022)
constexpr ResidualPowerTerm kR1234yfR134a[] = {
    {0.0519, 2.477314, 1, 1},
    {-0.011472, 0.070541, 2, 2},
};

// first, second, β_T, γ_T, β_v, γ_v, F, departure function, source
constexpr MixturePair kPairs[] = {
    {"R32", "R125", 1, 1.0420900819859578, 1, 1.00509341280861, 1, kR32R125,
     "Lemmon & Jacobsen, J. Phys. Chem. Ref. Data 33 (2004)"},
    {"R32", "R1234yf", 1.011011, 0.966965, 1.007852, 1.037663, 1, kR32R1234yf,
     "Bell, J. Phys. Chem. Ref. Data 52 (2023)"},
    {"R125", "R1234yf", 0.999969, 0.998028, 0.998226, 1.006068, 1, kR125R1234yf,
     "Bell, J. Phys. Chem. Ref. Data 52 (2023)"},
    {"R1234yf", "R134a", 1.000026, 0.987057, 1.000272, 1.003747, 1, kR1234yfR134a,
     "Bell, J. Phys. Chem. Ref. Data 51 (2022)"},
};

}  // namespace capillary::reference::fluids::mixture_pairs
