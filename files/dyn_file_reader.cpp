#include "files/dyn_file_reader.h"

#include "files/file_io.h"
#include "files/file_number.h"

#include <limits>
#include <sstream>
#include <string_view>

namespace files {
namespace {

// Reads one line ended by LF, CR LF or a lone CR (older Mac programs). At the end of the stream
// the line is empty, which every trailer field reads as 0.
std::string readLine(std::istream& in) {
    std::string line;
    std::istream::sentry sentry(in, true);
    if (!sentry) {
        return line;
    }
    std::streambuf* buffer = in.rdbuf();
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            break;
        }
        if (c == '\n') {
            break;
        }
        if (c == '\r') {
            if (buffer->sgetc() == '\n') {
                buffer->sbumpc();
            }
            break;
        }
        line.push_back(static_cast<char>(c));
    }
    return line;
}

// A number of the card: as the strict file reader reads it; a field left empty (a line cut
// short) is 0, and a field that is no number keeps its place as NaN.
double cardNumber(std::string_view text) {
    const FileNumber number = readFileNumber(text);
    if (number.status == FileNumber::Status::Empty) {
        return 0.0;
    }
    return number.isNumber() ? number.value : std::numeric_limits<double>::quiet_NaN();
}

// The point count of the first line: whole, toward zero; 0 when the line holds no number.
std::int64_t pointBudget(std::string_view firstLine) {
    const double count = cardNumber(firstLine);
    if (!(count >= 1.0)) {
        return 0;
    }
    return count >= 9.0e18 ? std::numeric_limits<std::int64_t>::max()
                           : static_cast<std::int64_t>(count);
}

bool isEmptyLine(std::string_view line) {
    return trimBlanks(line).empty();
}

void readCountedPoint(std::string_view line, CardRecord& card) {
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) {
        // A line without the comma has no load; keep its place in the card as a point that did
        // not parse.
        card.positions.push_back(cardNumber(line));
        card.loads.push_back(std::numeric_limits<double>::quiet_NaN());
        return;
    }
    // The parser trims the blanks after the comma, so "12.5,3400" and "12.5, 3400" read alike.
    card.positions.push_back(cardNumber(line.substr(0, comma)));
    card.loads.push_back(cardNumber(line.substr(comma + 1)));
}

void readTabbedPoint(std::string_view line, CardRecord& card) {
    const std::size_t firstTab = line.find('\t');
    std::string_view position = line.substr(0, firstTab);
    std::string_view load;
    if (firstTab != std::string_view::npos) {
        load = line.substr(firstTab + 1);
        load = load.substr(0, load.find('\t'));
    }
    constexpr double kPoundsPerKip = 1000.0;
    card.positions.push_back(cardNumber(position));
    card.loads.push_back(cardNumber(load) * kPoundsPerKip);
}

}  // namespace

DynFile readDynCard(std::istream& in) {
    DynFile file;
    CardRecord& card = file.card;
    std::string first = readLine(in);
    // A byte-order mark some editors put before UTF-8 text is no part of the first line.
    if (first.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        first.erase(0, 3);
    }
    card.pointCount = truncateToInt32(cardNumber(first));
    file.layout = first.compare(0, 8, "#Surface") == 0 ? DynLayout::Tabbed : DynLayout::Counted;

    if (file.layout == DynLayout::Tabbed) {
        while (in.good()) {
            const std::string line = readLine(in);
            if (!isEmptyLine(line)) {
                readTabbedPoint(line, card);
            }
        }
    } else {
        std::int64_t budget = pointBudget(first);
        while (in.good() && budget > 0) {
            const std::string line = readLine(in);
            if (isEmptyLine(line)) {
                continue;
            }
            readCountedPoint(line, card);
            --budget;
        }
        const double marker = cardNumber(readLine(in));
        if (marker != 0.0) {
            // Two lines of unknown meaning follow a non-zero marker.
            readLine(in);
            readLine(in);
        }
        card.strokesPerMinute = cardNumber(readLine(in));
        card.strokeLength = cardNumber(readLine(in));
        card.tvLoad = cardNumber(readLine(in));
        card.svLoad = cardNumber(readLine(in));
    }

    setPeakAndMinimumLoad(card);
    const double area = cardArea(card.positions, card.loads, card.pointCount);
    card.polishedRodPower = polishedRodPowerFromArea(area, card.strokesPerMinute);
    return file;
}

std::optional<DynFile> readDynFile(const std::string& path, std::string* error) {
    const ReadResult read = ReadWholeFile(path, kMaxCardFileBytes);
    if (!read.ok()) {
        if (error) {
            *error = read.message;
        }
        return std::nullopt;
    }
    std::istringstream in(read.bytes);
    return readDynCard(in);
}

}  // namespace files
