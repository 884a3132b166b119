#include "diagnostic/surface_spectrum.h"

#include "diagnostic/rod_model.h"

#include <cmath>

namespace diagnostic {

namespace {

constexpr double kTwoPi = 6.283185307179586476925;

}  // namespace

SurfaceSpectrum::SurfaceSpectrum(const std::vector<double>& positionsIn,
                                 const std::vector<double>& dynamicLoadsLb, int harmonics)
    : m_harmonics(harmonics) {
    const std::size_t n = positionsIn.size();
    m_cos.resize(n);
    m_sin.resize(n);
    for (std::size_t m = 0; m < n; ++m) {
        const double angle = kTwoPi * static_cast<double>(m) / static_cast<double>(n);
        m_cos[m] = std::cos(angle);
        m_sin[m] = std::sin(angle);
    }
    const std::size_t h = static_cast<std::size_t>(harmonics);
    m_positionFt.assign(h, {0.0, 0.0});
    m_loadLb.assign(h, {0.0, 0.0});
    m_pumpPosition.assign(h, {0.0, 0.0});
    m_pumpLoad.assign(h, {0.0, 0.0});

    double positionSum = 0.0;
    double loadSum = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        positionSum += positionsIn[k];
        loadSum += dynamicLoadsLb[k];
    }
    const double scale = 1.0 / static_cast<double>(n);
    m_meanPositionFt = positionSum * scale / 12.0;
    m_meanLoadLb = loadSum * scale;
    // c_n = (2 / N) sum x_k e^{-i 2 pi n k / N}: the real series x = mean + sum Re(c_n e^{i n w
    // t}).
    for (std::size_t harmonic = 1; harmonic <= h; ++harmonic) {
        double pc = 0.0, ps = 0.0, lc = 0.0, ls = 0.0;
        std::size_t index = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const double c = m_cos[index];
            const double s = m_sin[index];
            pc += positionsIn[k] * c;
            ps += positionsIn[k] * s;
            lc += dynamicLoadsLb[k] * c;
            ls += dynamicLoadsLb[k] * s;
            index += harmonic;
            if (index >= n) {
                index -= n;
            }
        }
        m_positionFt[harmonic - 1] = {2.0 * scale * pc / 12.0, -2.0 * scale * ps / 12.0};
        m_loadLb[harmonic - 1] = {2.0 * scale * lc, -2.0 * scale * ls};
    }
}

void SurfaceSpectrum::PumpCard(const RodModel& model, double periodS, double dampingPerS,
                               std::vector<double>& positionsIn,
                               std::vector<double>& loadsLb) const {
    // Harmonic n of the damped wave equation u_tt + c u_t = a^2 u_xx (x downward, u upward,
    // tension F = -E A u_x) varies along a taper as cosh and sinh of gamma x, with
    // gamma^2 = (s^2 + c s) / a^2 and s = i n w. Displacement and force are continuous at every
    // taper junction, so each taper hands its bottom values to the next one's top.
    double meanPositionFt = m_meanPositionFt;
    for (const Taper& taper : model.m_tapers) {
        meanPositionFt -= m_meanLoadLb * taper.m_lengthFt / taper.m_stiffnessLb;
    }
    const double omega = kTwoPi / periodS;
    const std::size_t h = static_cast<std::size_t>(m_harmonics);
    for (std::size_t harmonic = 1; harmonic <= h; ++harmonic) {
        const double w = omega * static_cast<double>(harmonic);
        const std::complex<double> sPlusC(-w * w, dampingPerS * w);  // s^2 + c s
        std::complex<double> u = m_positionFt[harmonic - 1];
        std::complex<double> f = m_loadLb[harmonic - 1];
        for (const Taper& taper : model.m_tapers) {
            const double waveSpeed2 = taper.m_stiffnessLb / taper.m_massPerFootSlug;
            const std::complex<double> gamma = std::sqrt(sPlusC / waveSpeed2);
            const std::complex<double> z = gamma * taper.m_lengthFt;
            const std::complex<double> grow = std::exp(z);
            const std::complex<double> shrink = 1.0 / grow;
            const std::complex<double> ch = 0.5 * (grow + shrink);
            const std::complex<double> sh = 0.5 * (grow - shrink);
            const std::complex<double> impedance = taper.m_stiffnessLb * gamma;  // lb/ft
            const std::complex<double> uBottom = ch * u - sh * f / impedance;
            f = ch * f - impedance * sh * u;
            u = uBottom;
        }
        m_pumpPosition[harmonic - 1] = u * 12.0;
        m_pumpLoad[harmonic - 1] = f;
    }
    synthesize(m_pumpPosition, meanPositionFt * 12.0, positionsIn);
    synthesize(m_pumpLoad, m_meanLoadLb, loadsLb);
}

void SurfaceSpectrum::synthesize(const std::vector<std::complex<double>>& coefficients, double mean,
                                 std::vector<double>& values) const {
    const std::size_t n = m_cos.size();
    values.assign(n, mean);
    for (std::size_t harmonic = 1; harmonic <= coefficients.size(); ++harmonic) {
        const double re = coefficients[harmonic - 1].real();
        const double im = coefficients[harmonic - 1].imag();
        std::size_t index = 0;
        for (std::size_t k = 0; k < n; ++k) {
            values[k] += re * m_cos[index] - im * m_sin[index];
            index += harmonic;
            if (index >= n) {
                index -= n;
            }
        }
    }
}

}  // namespace diagnostic
