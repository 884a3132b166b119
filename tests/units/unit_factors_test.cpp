// Every factor of the unit catalogue against the value worked out here from the SI definitions
// of the units, not from the catalogue's own constants. The catalogue keeps decimal constants
// that stored files and peers rely on (1 in = 0.083333333 ft, 1 Pa = 0.00014503796 psi, 1 kPa/m
// = 0.10197099 SG, 6 parts per million low), so a factor passes within 10 parts per million of
// the exact value; an inverted or mistyped factor is off by far more.
#include "units/units_manager.h"

#include <cmath>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

namespace {

// SI definitions (exact where the definition is exact).
constexpr double kM = 1.0;
constexpr double kFt = 0.3048;
constexpr double kIn = 0.0254;
constexpr double kKg = 1.0;
constexpr double kLbm = 0.45359237;
constexpr double kG0 = 9.80665;  // standard gravity, m/s2
constexpr double kLbf = kLbm * kG0;
constexpr double kS = 1.0;
constexpr double kMin = 60.0;
constexpr double kHr = 3600.0;
constexpr double kDay = 86400.0;
constexpr double kYear = 365.2425 * kDay;  // mean Gregorian year
constexpr double kMonth = kYear / 12.0;
constexpr double kPa = 1.0;
constexpr double kPsi = kLbf / (kIn * kIn);
constexpr double kBar = 1e5;
constexpr double kKgfCm2 = kG0 / 1e-4;
constexpr double kM3 = 1.0;
constexpr double kFt3 = kFt * kFt * kFt;
constexpr double kBbl = 0.158987294928;  // 42 US gallons
constexpr double kGal = 231.0 * kIn * kIn * kIn;
constexpr double kLitre = 1e-3;
constexpr double kUkGal = 4.54609e-3;
constexpr double kW = 1.0;
constexpr double kHp = 746.0;            // electrical horsepower, the motor rating
constexpr double kBtu = 1055.05585262;   // International Table
constexpr double kCalIt = 4.1868;        // International Table calorie
constexpr double kRankine = 5.0 / 9.0;   // a degree F or R as a difference, in K
constexpr double kDarcy = 9.869233e-13;  // m2
constexpr double kCp = 1e-3;             // Pa s
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr double kShortTon = 2000.0 * kLbm;
constexpr double kSlug = kLbf * kS * kS / kFt;
constexpr double kAirMolarMass = 28.9647;  // g/mol, dry air
// Air at the standard conditions of gas gravity (60 deg F, 14.696 psia) as an ideal gas, over
// the density of the fluid family's base (1 g/cm3).
const double kAirDensity =
    101325.0 * kAirMolarMass * 1e-3 / (8.314462618 * (60.0 + 459.67) * kRankine);

struct Factor {
    const char* key;
    double unitInSi;  // the unit in SI
    double baseInSi;  // the base unit of its dimension in SI
};

double hr5(double t) {
    return std::sqrt(t / kHr);
}
double hr25(double t) {
    return std::pow(t / kHr, 0.25);
}

const double md = kDarcy * 1e-3;
const double psiPerBblD = kPsi / (kBbl / kDay);
const double gcm3 = 1000.0 * kKg / kM3;

// Every unit with a factor, worked out from its SI definition.
const std::vector<Factor> kExpectedFactors = {
    {"NOUNITS", 1, 1},
    // 1 length, base ft
    {"FT", kFt, kFt},
    {"IN", kIn, kFt},
    {"M", kM, kFt},
    {"CM", 0.01, kFt},
    {"MM", 0.001, kFt},
    {"YD", 3 * kFt, kFt},
    {"MILE", 5280 * kFt, kFt},
    {"KM", 1000, kFt},
    {"PUREINCH", 1, 1},
    {"PURELB", 1, 1},
    // 2 area, base ft2
    {"ACRE", 43560 * kFt* kFt, kFt* kFt},
    {"FT2", 1, 1},
    {"M2", 1, kFt* kFt},
    {"MILE2", std::pow(5280 * kFt, 2), kFt* kFt},
    {"CM2", 1e-4, kFt* kFt},
    {"IN2", kIn* kIn, kFt* kFt},
    {"HA", 1e4, kFt* kFt},
    {"KM2", 1e6, kFt* kFt},
    // 3 density, base g/cm3
    {"G_CM3", gcm3, gcm3},
    {"KG_M3", 1, gcm3},
    {"LBM_FT3", kLbm / kFt3, gcm3},
    {"SGH2O", gcm3, gcm3},
    {"LBM_GAL", kLbm / kGal, gcm3},
    // 4 volume, base ft3
    {"FT3", kFt3, kFt3},
    {"M3", kM3, kFt3},
    {"GAL", kGal, kFt3},
    {"STB", kBbl, kFt3},
    {"BBL", kBbl, kFt3},
    {"DM3", kLitre, kFt3},
    {"L", kLitre, kFt3},
    {"MCF", 1e3 * kFt3, kFt3},
    {"MMCF", 1e6 * kFt3, kFt3},
    {"BCF", 1e9 * kFt3, kFt3},
    {"TCF", 1e12 * kFt3, kFt3},
    // 5 time, base hr
    {"HR", kHr, kHr},
    {"MIN", kMin, kHr},
    {"SEC", kS, kHr},
    {"DAY", kDay, kHr},
    {"MONTH", kMonth, kHr},
    {"YEAR", kYear, kHr},
    // 6 temperature, base deg R (a difference scale; F and C convert by formula)
    {"R", kRankine, kRankine},
    {"K", 1, kRankine},
    // 7 pressure, base psi
    {"PSI", kPsi, kPsi},
    {"PA", kPa, kPsi},
    {"KPA", 1e3, kPsi},
    {"BAR", kBar, kPsi},
    {"KGF_CM2", kKgfCm2, kPsi},
    {"MPA", 1e6, kPsi},
    // 8 gauge pressure, base psi absolute (the gauge kind adds the atmosphere)
    {"PSIA", kPsi, kPsi},
    {"PAA", kPa, kPsi},
    {"KPAA", 1e3, kPsi},
    {"BARA", kBar, kPsi},
    {"KGF_CM2A", kKgfCm2, kPsi},
    {"PSIG", kPsi, kPsi},
    {"PAG", kPa, kPsi},
    {"KPAG", 1e3, kPsi},
    {"BARG", kBar, kPsi},
    {"KGF_CM2G", kKgfCm2, kPsi},
    {"PSI6A", 1e6 * kPsi, kPsi},
    {"MPAA", 1e6, kPsi},
    {"PSI6G", 1e6 * kPsi, kPsi},
    {"MPAG", 1e6, kPsi},
    // 9 fraction; 10 time per time, base fraction of the day
    {"FRACTION", 1, 1},
    {"PERCENT", 0.01, 1},
    {"TIME_FRACTION", 1, 1},
    {"TIME_PERCENT", 0.01, 1},
    {"HR_DAY", kHr / kDay, 1},
    // 11 permeability, base md
    {"MD", md, md},
    {"MDSI", 1e-15, md},
    {"DARCY", kDarcy, md},
    {"PERM_M2", 1, md},
    {"PERM_UM2", 1e-12, md},
    // 12 flow rate, base bbl/day
    {"M3_D", kM3 / kDay, kBbl / kDay},
    {"SCF_D", kFt3 / kDay, kBbl / kDay},
    {"MCF_D", 1e3 * kFt3 / kDay, kBbl / kDay},
    {"BBL_D", 1, 1},
    {"STB_D", 1, 1},
    {"M3_S", kM3, kBbl / kDay},
    {"M3_MIN", kM3 / kMin, kBbl / kDay},
    {"KM3_D", 1e3 * kM3 / kDay, kBbl / kDay},
    {"BPM", kBbl / kMin, kBbl / kDay},
    {"DM3_S", kLitre, kBbl / kDay},
    {"L_S", kLitre, kBbl / kDay},
    {"RB_D", 1, 1},
    // 13 density gradient, base psi/ft
    {"PSI_FT", 1, 1},
    {"KPA_M", 1e3, kPsi / kFt},
    {"PSI_100FT", kPsi / (100 * kFt), kPsi / kFt},
    {"PA_M", 1, kPsi / kFt},
    // 14 viscosity, base cP
    {"CP", kCp, kCp},
    {"MPA_S", 1e-3, kCp},
    {"PAS", 1, kCp},
    {"NS_M2", 1, kCp},
    // 15 mass, base lbm
    {"LB", kLbm, kLbm},
    {"KLB", 1e3 * kLbm, kLbm},
    {"KG", kKg, kLbm},
    {"MT", 1e3, kLbm},
    // 16 power, base hp
    {"HP", kHp, kHp},
    {"KW", 1e3 * kW, kHp},
    // 17 force, base lbf
    {"LBF", kLbf, kLbf},
    {"KLBF", 1e3 * kLbf, kLbf},
    {"CBF", 100 * kLbf, kLbf},
    {"N", 1, kLbf},
    {"KN", 1e3, kLbf},
    // 18 productivity index, base bbl/day/psi
    {"STB_D_PSI", 1, 1},
    {"M3_D_KPA", kM3 / kDay / 1e3, kBbl / kDay / kPsi},
    {"MCF_D_PSI", 1e3 * kFt3 / kDay / kPsi, kBbl / kDay / kPsi},
    {"SCF_D_PSI", kFt3 / kDay / kPsi, kBbl / kDay / kPsi},
    {"M3_S_PA", 1, kBbl / kDay / kPsi},
    // 19 storativity, base bbl/psi
    {"BBL_PSI", 1, 1},
    {"FT3_PSI", kFt3 / kPsi, kBbl / kPsi},
    {"M3_KPA", 1e-3, kBbl / kPsi},
    // 20 compressibility, base 1/psi
    {"ONE_PSI", 1, 1},
    {"ONE_PSI_E6", 1e-6 / kPsi, 1 / kPsi},
    {"ONE_PA", 1, 1 / kPsi},
    {"ONE_KPA", 1e-3, 1 / kPsi},
    // 21 permeability-thickness, base md-ft
    {"MDFT", md* kFt, md* kFt},
    {"MDM", md, md* kFt},
    {"M2M", 1, md* kFt},
    {"UM2M", 1e-12, md* kFt},
    // 22 fracture toughness, base psi in^0.5
    {"LB_IN15", kPsi* std::sqrt(kIn), kPsi* std::sqrt(kIn)},
    {"PSIIN5", kPsi* std::sqrt(kIn), kPsi* std::sqrt(kIn)},
    {"PAM5", 1, kPsi* std::sqrt(kIn)},
    // 23 fluid loss coefficient, base ft/min^0.5; 24 spurt loss, base gal/ft2
    {"FT_MIN5", 1, 1},
    {"M_MIN5", kM, kFt},
    {"GAL_FT2", 1, 1},
    {"M3_M2", 1, kGal / (kFt * kFt)},
    // 25 volume ratio; 26 proppant concentration, base lbm/ft2
    {"STB_STB", 1, 1},
    {"M3_M3", 1, 1},
    {"LB_FT2", 1, 1},
    {"KLB_FT2", 1e3, 1},
    {"G_M2", 1e-3, kLbm / (kFt * kFt)},
    {"KG_M2", 1, kLbm / (kFt * kFt)},
    // 27 mass concentration, base weight percent
    {"WTPCT", 0.01, 0.01},
    {"PPM", 1e-6, 0.01},
    {"PPB", 1e-9, 0.01},
    {"KG_KG", 1, 0.01},
    {"G_KG", 1e-3, 0.01},
    {"MG_KG", 1e-6, 0.01},
    // 28 angle, base degree
    {"DEGREE", kDegree, kDegree},
    {"RADIANS", 1, kDegree},
    // 29 hydraulic diffusivity, base ft2/hr
    {"FT2_HR", 1, 1},
    {"FT2_SEC", kFt* kFt / kS, kFt* kFt / kHr},
    {"MM2_SEC", 1e-6, kFt* kFt / kHr},
    {"CM2_SEC", 1e-4, kFt* kFt / kHr},
    {"M2_HR", 1 / kHr, kFt* kFt / kHr},
    // 30 semilog slope, base psi/cycle; 31 pressure change rate, base psi/hr
    {"PSI_CYC", 1, 1},
    {"PA_CYC", kPa, kPsi},
    {"KPA_CYC", 1e3, kPsi},
    {"MPA_CYC", 1e6, kPsi},
    {"BAR_CYC", kBar, kPsi},
    {"PSI_HR", 1, 1},
    {"PA_HR", kPa, kPsi},
    {"KPA_HR", 1e3, kPsi},
    {"MPA_HR", 1e6, kPsi},
    {"BAR_HR", kBar, kPsi},
    // 32 gas specific gravity, base specific gravity of air
    {"SGAIR", 1, 1},
    {"MWGAS", 1, kAirMolarMass},
    // 33, 34 rate-normalised pressure, base psi/(bbl/day) (per cycle)
    {"PSI_STB_D", 1, 1},
    {"PSI_MCF_D", kPsi / (1e3 * kFt3 / kDay), psiPerBblD},
    {"PA_M3_D", kPa / (kM3 / kDay), psiPerBblD},
    {"KPA_M3_D", 1e3 / (kM3 / kDay), psiPerBblD},
    {"MPA_M3_D", 1e6 / (kM3 / kDay), psiPerBblD},
    {"PSI_STB_D_CYC", 1, 1},
    {"PSI_MCF_D_CYC", kPsi / (1e3 * kFt3 / kDay), psiPerBblD},
    {"PA_M3_D_CYC", kPa / (kM3 / kDay), psiPerBblD},
    {"KPA_M3_D_CYC", 1e3 / (kM3 / kDay), psiPerBblD},
    {"MPA_M3_D_CYC", 1e6 / (kM3 / kDay), psiPerBblD},
    // 35, 36 pressure over a root of time, base psi/hr^0.5 and psi/hr^0.25
    {"PSI_HR5", 1, 1},
    {"PA_HR5", kPa, kPsi},
    {"KPA_HR5", 1e3, kPsi},
    {"MPA_HR5", 1e6, kPsi},
    {"PSI_HR25", 1, 1},
    {"PA_HR25", kPa, kPsi},
    {"KPA_HR25", 1e3, kPsi},
    {"MPA_HR25", 1e6, kPsi},
    // 37, 38 the same per rate
    {"PSI_STB_D_HR5", 1, 1},
    {"PSI_MCF_D_HR5", kPsi / (1e3 * kFt3 / kDay), psiPerBblD},
    {"PA_M3_D_HR5", kPa / (kM3 / kDay), psiPerBblD},
    {"KPA_M3_D_HR5", 1e3 / (kM3 / kDay), psiPerBblD},
    {"MPA_M3_D_HR5", 1e6 / (kM3 / kDay), psiPerBblD},
    {"PSI_STB_D_HR25", 1, 1},
    {"PSI_MCF_D_HR25", kPsi / (1e3 * kFt3 / kDay), psiPerBblD},
    {"PA_M3_D_HR25", kPa / (kM3 / kDay), psiPerBblD},
    {"KPA_M3_D_HR25", 1e3 / (kM3 / kDay), psiPerBblD},
    {"MPA_M3_D_HR25", 1e6 / (kM3 / kDay), psiPerBblD},
    // 39 slurry concentration, base lbm added per gallon; 40 transmissibility, md-ft/cP
    {"PPG", kLbm / kGal, kLbm / kGal},
    {"KG_M3C", 1, kLbm / kGal},
    {"MDFT2", 1, 1},
    {"MDM2", md* kM / kCp, md* kFt / kCp},
    // 41, 42 roots of time, base hr^0.5 and hr^0.25
    {"HR5", 1, 1},
    {"MIN5", hr5(kMin), 1},
    {"SEC5", hr5(kS), 1},
    {"DAY5", hr5(kDay), 1},
    {"MONTH5", hr5(kMonth), 1},
    {"YEAR5", hr5(kYear), 1},
    {"HR25", 1, 1},
    {"MIN25", hr25(kMin), 1},
    {"SEC25", hr25(kS), 1},
    {"DAY25", hr25(kDay), 1},
    {"MONTH25", hr25(kMonth), 1},
    {"YEAR25", hr25(kYear), 1},
    // 43 pseudo-conversion, base cP/psi
    {"CP_PSI", 1, 1},
    {"PAS_KPA", 1 / 1e3, kCp / kPsi},
    {"KPAS_KPA", 1e3 / 1e3, kCp / kPsi},
    // 44 velocity, base ft/min
    {"FT_S", kFt / kS, kFt / kMin},
    {"M_S", 1, kFt / kMin},
    {"IN_S", kIn, kFt / kMin},
    {"CM_S", 0.01, kFt / kMin},
    {"FT_MIN", 1, 1},
    {"FT_HR", kFt / kHr, kFt / kMin},
    {"M_MIN", 1 / kMin, kFt / kMin},
    {"M_HR", 1 / kHr, kFt / kMin},
    {"MM_YEAR", 1e-3 / kYear, kFt / kMin},
    // 45 angular velocity, base rad/s; 46 acceleration, base ft/s2; 47 angular acceleration
    {"RAD_S", 1, 1},
    {"REV_MIN", 2 * kPi / kMin, 1},
    {"REV_S", 2 * kPi, 1},
    {"DEG_MIN", kDegree / kMin, 1},
    {"FT_S2", kFt, kFt},
    {"CM_S2", 0.01, kFt},
    {"IN_S2", kIn, kFt},
    {"STD_G", kG0, kFt},
    {"M_S2", 1, kFt},
    {"RAD_S2", 1, 1},
    {"RPM_S", 2 * kPi / kMin, 1},
    // 48 torque, base ft-lbf
    {"FTLB", kFt* kLbf, kFt* kLbf},
    {"NM", 1, kFt* kLbf},
    {"KNM", 1e3, kFt* kLbf},
    {"INLB", kIn* kLbf, kFt* kLbf},
    {"KINLB", 1e3 * kIn* kLbf, kFt* kLbf},
    // 49 moment of inertia, base lbm-ft2
    {"LBFT2", 1, 1},
    {"KLBFT2", 1e3, 1},
    {"SLUGFT2", kSlug, kLbm},
    {"KGM2", 1, kLbm* kFt* kFt},
    // 50 weight per length, base lbf/ft
    {"LB_FT", kLbf / kFt, kLbf / kFt},
    {"KG_M", kKg* kG0 / kM, kLbf / kFt},
    {"LB_IN", kLbf / kIn, kLbf / kFt},
    // 51 strokes per minute; 52 number density, base 1/ft
    {"SPM", 1, 1},
    {"SPS", 1 / kS, 1 / kMin},
    {"NUM_FT", 1, 1},
    {"NUM_IN", 1 / kIn, 1 / kFt},
    {"NUM_M", 1, 1 / kFt},
    {"NUM_CM", 100, 1 / kFt},
    {"NUM_MM", 1000, 1 / kFt},
    // 53 cost per volume, base $/ft3
    {"DOLLAR_FT3", 1, 1},
    {"DOLLAR_M3", 1 / kM3, 1 / kFt3},
    {"DOLLAR_GAL", 1 / kGal, 1 / kFt3},
    {"CENT_GAL", 0.01 / kGal, 1 / kFt3},
    {"DOLLAR_STB", 1 / kBbl, 1 / kFt3},
    {"CENT_STB", 0.01 / kBbl, 1 / kFt3},
    {"DOLLAR_BBL", 1 / kBbl, 1 / kFt3},
    {"CENT_BBL", 0.01 / kBbl, 1 / kFt3},
    {"DOLLAR_DM3", 1 / kLitre, 1 / kFt3},
    {"DOLLAR_L", 1 / kLitre, 1 / kFt3},
    {"DOLLAR_MCF", 1e-3, 1},
    {"DOLLAR_MMCF", 1e-6, 1},
    {"DOLLAR_BCF", 1e-9, 1},
    {"DOLLAR_TCF", 1e-12, 1},
    // 54 cost per time, base $/hr; 55 cost per power, base $/hp
    {"DOLLAR_HR", 1, 1},
    {"DOLLAR_MIN", 1 / kMin, 1 / kHr},
    {"DOLLAR_SEC", 1 / kS, 1 / kHr},
    {"DOLLAR_DAY", 1 / kDay, 1 / kHr},
    {"DOLLAR_MONTH", 1 / kMonth, 1 / kHr},
    {"DOLLAR_YEAR", 1 / kYear, 1 / kHr},
    {"DOLLAR_HP", 1, 1},
    {"CENT_KW", 0.01 / 1e3, 1 / kHp},
    {"DOLLAR_KW", 1 / 1e3, 1 / kHp},
    // 56 money: the two that are not exchange rates
    {"DOLLAR", 1, 1},
    {"CENT", 0.01, 1},
    // 57-60 formation volume and shrinkage factors
    {"LIQUID_FVF_RB_STB", 1, 1},
    {"LIQUID_FVF_M3_M3", 1, 1},
    {"LIQUID_SHRINK_FACTOR_STB_RB", 1, 1},
    {"LIQUID_SHRINK_FACTOR_M3_M3", 1, 1},
    {"GAS_FVF_RB_MCF", 1, 1},
    {"GAS_FVF_RCF_SCF", 1, kBbl / (1e3 * kFt3)},
    {"GAS_FVF_RCF_MCF", kFt3 / (1e3 * kFt3), kBbl / (1e3 * kFt3)},
    {"GAS_FVF_M3_M3", 1, kBbl / (1e3 * kFt3)},
    {"GAS_SHRINKAGE_FACTOR_MCF_RB", 1, 1},
    {"GAS_SHRINKAGE_FACTOR_SCF_RCF", 1, 1e3 * kFt3 / kBbl},
    {"GAS_SHRINKAGE_FACTOR_MCF_RCF", 1e3 * kFt3 / kFt3, 1e3 * kFt3 / kBbl},
    {"GAS_SHRINKAGE_FACTOR_M3_M3", 1, 1e3 * kFt3 / kBbl},
    // 61 gas-liquid ratio, base scf/bbl; 62 liquid-gas ratio, base bbl/Mscf
    {"GAS_LIQUID_RATIO_SCF_STB", 1, 1},
    {"GAS_LIQUID_RATIO_M3_M3", 1, kFt3 / kBbl},
    {"GAS_LIQUID_RATIO_MSCF_STB", 1e3, 1},
    {"LIQUID_GAS_RATIO_STB_SCF", 1e3, 1},
    {"LIQUID_GAS_RATIO_M3_M3", 1, kBbl / (1e3 * kFt3)},
    {"LIQUID_GAS_RATIO_STB_MCF", 1, 1},
    // 63 component concentration; 64 adsorbed gas, base scf/short ton
    {"MOLE_FRACTION", 1, 1},
    {"MOLE_PERCENT", 0.01, 1},
    {"SCF_TON", 1, 1},
    {"M3_KG", 1, kFt3 / kShortTon},
    {"M3_TONNE", 1e-3, kFt3 / kShortTon},
    {"M3_MG", 1e-3, kFt3 / kShortTon},
    {"ML_G", 1e-6 / 1e-3, kFt3 / kShortTon},
    // 65-68 standard volumes and rates, bases bbl, ft3, bbl/day and Mscf/day
    {"STB_LSTD", 1, 1},
    {"MSTB_LSTD", 1e3, 1},
    {"M3_LSTD", 1, kBbl},
    {"DM3_LSTD", kLitre, kBbl},
    {"L_LSTD", kLitre, kBbl},
    {"SCF_GSTD", 1, 1},
    {"MCF_GSTD", 1e3, 1},
    {"MMCF_GSTD", 1e6, 1},
    {"BCF_GSTD", 1e9, 1},
    {"TCF_GSTD", 1e12, 1},
    {"M3_GSTD", 1, kFt3},
    {"DM3_GSTD", kLitre, kFt3},
    {"STB_D_LSTD", 1, 1},
    {"MSTB_D_LSTD", 1e3, 1},
    {"M3_D_LSTD", 1, kBbl},
    {"M3_S_LSTD", kDay, kBbl},
    {"DM3_S_LSTD", kLitre* kDay, kBbl},
    {"MCF_D_GSTD", 1, 1},
    {"MMCF_D_GSTD", 1e3, 1},
    {"M3_D_GSTD", 1, 1e3 * kFt3},
    {"M3_S_GSTD", kDay, 1e3 * kFt3},
    {"DM3_S_GSTD", kLitre* kDay, 1e3 * kFt3},
    // 69 solid density, base g/cm3; 70 mass per volume, base kg/m3
    {"S_G_CM3", 1, 1},
    {"S_KG_M3", 1, gcm3},
    {"S_LBM_FT3", kLbm / kFt3, gcm3},
    {"MVCONC_KG_M3", 1, 1},
    {"MVCONC_G_L", 1e-3 / kLitre, 1},
    {"MVCONC_LBM_BBL", kLbm / kBbl, 1},
    {"MVCONC_G_USGAL", 1e-3 / kGal, 1},
    {"MVCONC_G_UKGAL", 1e-3 / kUkGal, 1},
    {"MVCONC_MG_L", 1e-6 / kLitre, 1},
    // 71 gas deliverability, base scf/day/psi2
    {"SCF_D_PSI2", 1, 1},
    {"MSCF_D_PSI2", 1e3, 1},
    {"MMSCF_D_PSI2", 1e6, 1},
    {"M3_S_PA2", 1, kFt3 / kDay / (kPsi * kPsi)},
    {"M3_D_KPA2", 1 / kDay / 1e6, kFt3 / kDay / (kPsi * kPsi)},
    // 74 temperature gradient, base deg F/100 ft
    {"F_100FT", kRankine / (100 * kFt), kRankine / (100 * kFt)},
    {"C_100M", 1 / 100.0, kRankine / (100 * kFt)},
    // 75 slowness, base us/ft; 76 resistivity
    {"USEC_FT", 1, 1},
    {"USEC_M", 1 / kM, 1 / kFt},
    {"OHMM", 1, 1},
    // 77 consistency index, base lbf s^n/ft2
    {"PASN", 1, kLbf / (kFt * kFt)},
    {"LBSN_FT2", 1, 1},
    {"CPS", kCp, kLbf / (kFt * kFt)},
    // 78 heat capacity, base J/kg-K
    {"JKHC", 1, 1},
    {"KKHC", 1e3, 1},
    {"KKPS", 1e3 * kCalIt, 1},
    {"BFHC", kBtu / (kLbm * kRankine), 1},
    {"BLMF", kBtu / (kLbm * kRankine), 1},
    // 79 volume per length, base ft3/ft
    {"FT3_FT", 1, 1},
    {"BBL_FT", kBbl / kFt, kFt3 / kFt},
    {"FT3_IN", kFt3 / kIn, kFt3 / kFt},
    {"BBL_IN", kBbl / kIn, kFt3 / kFt},
    {"M3_M", 1, kFt3 / kFt},
    {"M3_CM", 1 / 0.01, kFt3 / kFt},
    {"L_M", kLitre, kFt3 / kFt},
    // 80 mass per time, base g/s; 81 pressure per volume, base psi/bbl
    {"G_S", 1, 1},
    {"KG_S", 1e3, 1},
    {"KG_MIN", 1e3 / kMin, 1},
    {"PSI_BBL", 1, 1},
    {"PA_M3", 1, kPsi / kBbl},
    // 82 thermal conductivity, base Btu/(hr ft F)
    {"BTU_H_FT_F", kBtu / (kHr * kFt * kRankine), kBtu / (kHr * kFt * kRankine)},
    {"BTU_DA_FT_F", kBtu / (kDay * kFt * kRankine), kBtu / (kHr * kFt * kRankine)},
    // 83 pressure per time, base psi/min
    {"PSI_MIN", 1, 1},
    {"KPA_MIN", 1e3, kPsi},
    {"BAR_MIN", kBar, kPsi},
    {"PA_MIN", kPa, kPsi},
    {"KILOS_MIN", kKgfCm2, kPsi},
    // 84 one fluid as specific gravity, density or hydrostatic gradient, base g/cm3
    {"ZELK_SGH2O", gcm3, gcm3},
    {"ZELK_G_CM3", gcm3, gcm3},
    {"ZELK_KG_M3", 1, gcm3},
    {"ZELK_LBM_FT3", kLbm / kFt3, gcm3},
    {"ZELK_PSI_FT", kPsi / kFt / kG0, gcm3},
    {"ZELK_KPA_M", 1e3 / kG0, gcm3},
    {"ZELK_PSI_100FT", kPsi / (100 * kFt) / kG0, gcm3},
    {"ZELK_PA_M", 1 / kG0, gcm3},
    {"ZELK_SGAir", kAirDensity, gcm3},
};

// Units whose conversion is a formula rather than a factor, and exchange rates, which no SI
// definition gives.
const std::set<std::string> kWithoutFactor = {
    "F", "C", "DEGAPI", "ZELK_DEGAPI", "BRITISHPOUND", "JAPANYEN"};

TEST(UnitFactors, EveryFactorAgreesWithItsSiDefinition) {
    units::CUnitsManager catalogue;
    catalogue.Build();
    std::map<std::string, double> expected;
    for (const Factor& f : kExpectedFactors) {
        ASSERT_TRUE(expected.emplace(f.key, f.unitInSi / f.baseInSi).second) << f.key;
    }
    std::size_t checked = 0;
    for (int dimension = 0; dimension <= 84; ++dimension) {
        std::size_t at = 0;
        while (const units::CUnits* unit = catalogue.NextUnitOfDimension(at, dimension)) {
            const std::string& key = unit->GetKey();
            if (kWithoutFactor.count(key) != 0) {
                continue;
            }
            const auto found = expected.find(key);
            if (found == expected.end()) {
                ADD_FAILURE() << key << " has no factor worked out from its definition";
                continue;
            }
            ++checked;
            EXPECT_NEAR(unit->GetFactor() / found->second, 1.0, 1e-5)
                << key << ": " << unit->GetFactor() << " against " << found->second;
        }
    }
    EXPECT_EQ(checked + kWithoutFactor.size(), catalogue.GetUnitCount());
    EXPECT_EQ(checked, expected.size());
}

}  // namespace
