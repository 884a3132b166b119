#pragma once

#include <complex>
#include <vector>

namespace diagnostic {

struct RodModel;

/// The Fourier series of one stroke of a surface card: polished rod position and dynamic load
/// sampled at equal time steps, kept to a number of harmonics. Taken once per card, then carried
/// down the rod string for any damping (the automatic damping search tries many).
class SurfaceSpectrum {
public:
    /// positionsIn and dynamicLoadsLb: one value per time step of one stroke, the first point not
    /// repeated at the end; harmonics below half the number of points.
    SurfaceSpectrum(const std::vector<double>& positionsIn,
                    const std::vector<double>& dynamicLoadsLb, int harmonics);

    int Harmonics() const { return m_harmonics; }
    std::size_t PointCount() const { return m_cos.size(); }

    /// Position (in, not shifted) and load (lb) at the pump, at the card's time points, for a
    /// stroke period (s) and a damping coefficient c (1/s). The vectors are resized to the number
    /// of points; their storage is reused from call to call.
    void PumpCard(const RodModel& model, double periodS, double dampingPerS,
                  std::vector<double>& positionsIn, std::vector<double>& loadsLb) const;

private:
    // Adds Re(c_n e^{i 2 pi n k / N}) for n = 1..H to the mean at every point k.
    void synthesize(const std::vector<std::complex<double>>& coefficients, double mean,
                    std::vector<double>& values) const;

    int m_harmonics = 0;
    std::vector<double> m_cos;  // cos(2 pi m / N), m = 0..N-1
    std::vector<double> m_sin;
    double m_meanPositionFt = 0.0;
    double m_meanLoadLb = 0.0;
    std::vector<std::complex<double>> m_positionFt;  // harmonics 1..H, index n - 1
    std::vector<std::complex<double>> m_loadLb;
    mutable std::vector<std::complex<double>> m_pumpPosition;
    mutable std::vector<std::complex<double>> m_pumpLoad;
};

}  // namespace diagnostic
