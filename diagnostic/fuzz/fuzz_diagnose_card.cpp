// Diagnoses arbitrary cards on the default design: card files through the card reader, or, after
// a first byte of 0 or 1, raw pairs of doubles of any magnitude; with the design's damping or
// the automatic one (raw: first byte 1; files: odd length). A card is diagnosed or refused;
// nothing else may happen.
#include "diagnostic/diagnose.h"
#include "engine/calculation_case.h"
#include "files/dyn_file_reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

namespace {

diagnostic::SurfaceCard rawCard(const std::uint8_t* data, std::size_t size) {
    diagnostic::SurfaceCard card;
    double value = 0.0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        card.m_strokeRate = value;
        data += sizeof value;
        size -= sizeof value;
    }
    for (; size >= 2 * sizeof value; data += 2 * sizeof value, size -= 2 * sizeof value) {
        std::memcpy(&value, data, sizeof value);
        card.m_positionsIn.push_back(value);
        std::memcpy(&value, data + sizeof value, sizeof value);
        card.m_loadsLb.push_back(value);
    }
    return card;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const bool raw = data[0] <= 1;
    diagnostic::SurfaceCard card;
    if (!raw) {
        std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
        const files::DynFile file = files::readDynCard(in);
        card.m_positionsIn = file.card.positions;
        card.m_loadsLb = file.card.loads;
        // A card without a stroke rate gets the design's, as --spm would give it.
        card.m_strokeRate = file.card.strokesPerMinute != 0 ? file.card.strokesPerMinute : 8.3;
    } else {
        card = rawCard(data + 1, size - 1);
    }
    diagnostic::DiagnosticOptions options;
    options.m_isAutoDamping = raw ? data[0] == 1 : size % 2 == 1;
    try {
        const diagnostic::DiagnosticResult result =
            diagnostic::DiagnoseCase(ZelkEngine::CalculationCase(), card, options);
        // One pump point per card point, every one a number.
        if (result.m_pumpLoadsLb.size() != card.m_loadsLb.size() ||
            result.m_pumpPositionsIn.size() != card.m_positionsIn.size()) {
            __builtin_trap();
        }
        for (std::size_t k = 0; k < result.m_pumpLoadsLb.size(); ++k) {
            if (!std::isfinite(result.m_pumpLoadsLb[k]) ||
                !std::isfinite(result.m_pumpPositionsIn[k])) {
                __builtin_trap();
            }
        }
    } catch (const diagnostic::DiagnosticError&) {
        // refused with a message: fine
    }
    return 0;
}
