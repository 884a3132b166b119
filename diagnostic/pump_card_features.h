#pragma once

#include <limits>
#include <vector>

namespace diagnostic {

constexpr double kNotFound = std::numeric_limits<double>::quiet_NaN();

/// What a pump card shows of the valves: its two load levels, where the load picks up on the
/// upstroke (the standing valve opens) and falls off on the downstroke (the travelling valve
/// opens), and the strokes that follow from them. Positions in in, loads in lb.
struct PumpCardFeatures {
    double m_lowestPositionIn = 0.0;
    double m_highestPositionIn = 0.0;
    double m_grossStrokeIn = 0.0;   ///< highest less lowest plunger position
    double m_upperLoadLb = 0.0;     ///< load level with the travelling valve closed
    double m_lowerLoadLb = 0.0;     ///< load level with the travelling valve open
    bool m_hasValveAction = false;  ///< the card holds two distinct load levels
    bool m_hasLoadPickup = false;   ///< the upstroke's load transfer was found
    bool m_hasLoadDrop = false;     ///< the downstroke's load transfer was found
    /// Where the upstroke reaches the upper load (NaN when not found).
    double m_standingValveOpensIn = kNotFound;
    /// Where the downstroke reaches the lower load (NaN when not found).
    double m_travellingValveOpensIn = kNotFound;
    /// Travel with the travelling valve open, the displacement (NaN without the downstroke's
    /// transfer).
    double m_netStrokeIn = kNotFound;
    /// Net stroke over the upstroke's intake travel, 0-100 (NaN without the net stroke).
    double m_fillagePercent = kNotFound;
    double m_areaInLb = 0.0;  ///< signed area of the closed card, clockwise positive
};

/// Reads the valve events off a pump card given in time order over one stroke (first point not
/// repeated). Each load transfer is located by where it crosses a quarter and three quarters of
/// the way between the two load levels and carried along that line to the level it reaches, so
/// a transfer that follows the tubing stretch (a sloped side) ends where the stretch is taken up
/// and a sharp one (fluid pound) ends where the load falls.
PumpCardFeatures FeaturesOf(const std::vector<double>& positionsIn,
                            const std::vector<double>& loadsLb);

/// Signed area of a card taken as a closed loop, positive when it runs clockwise with position
/// to the right and load upward (the way a pumping card runs), in in-lb.
double SignedCardArea(const std::vector<double>& positionsIn, const std::vector<double>& loadsLb);

}  // namespace diagnostic
