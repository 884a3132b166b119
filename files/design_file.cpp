#include "files/design_file.h"

#include "base/text_format.h"
#include "base/version.h"
#include "base/zelk_options.h"
#include "engine/design_case.h"
#include "files/file_io.h"
#include "files/file_number.h"
#include "files/zelk_parser_dot_net.h"
#include "files/zelk_parser_v3.h"
#include "units/number_text.h"
#include "units/typed_number.h"

#include <optional>
#include <sstream>
#include <system_error>

namespace files {
namespace {

// Enough of a first line to find the version markers; a binary file may have no line break.
constexpr std::size_t kFirstLineLimit = 4096;

std::string readFirstLine(std::istream& in) {
    std::string line;
    char c = 0;
    while (line.size() < kFirstLineLimit && in.get(c) && c != '\n') {
        line.push_back(c);
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

std::string numberText(double value) {
    return units::ShortestNumberText(value);
}

// The refusal of a keyed-text file as a message identifier with its arguments.
void describeProblem(const std::string& path, const KeyedFileProblem& problem, OpenResult& result) {
    result.textArguments = {path, std::to_string(problem.line), problem.key, problem.value};
    switch (problem.kind) {
        case KeyedFileProblem::Kind::NotANumber:
            result.textId = kDesignValueNotANumber;
            break;
        case KeyedFileProblem::Kind::NotInRange:
            result.textId = kDesignValueNotInRange;
            result.textArguments.push_back(numberText(problem.lowest));
            result.textArguments.push_back(numberText(problem.highest));
            break;
        case KeyedFileProblem::Kind::OutOfRange:
            result.textId = kDesignValueOutOfRange;
            break;
        case KeyedFileProblem::Kind::NotAUnit:
            result.textId = kDesignValueNotAUnit;
            result.textArguments.push_back(problem.accepted);
            break;
    }
    result.message =
        base::formatText(DesignRefusalEnglishText(result.textId), result.textArguments);
}

}  // namespace

const std::string& DesignRefusalEnglishText(int textId) {
    static const std::string kNotANumber = "%s, line %s: %s holds \"%s\", which is not a number.";
    static const std::string kNotInRange =
        "%s, line %s: %s holds \"%s\"; it must be a whole number from %s to %s.";
    static const std::string kOutOfRange = "%s, line %s: %s holds \"%s\", which is out of range.";
    static const std::string kNotAUnit =
        "%s, line %s: %s names \"%s\", which is not a unit for it. Use one of: %s.";
    static const std::string kNone;
    switch (textId) {
        case kDesignValueNotANumber:
            return kNotANumber;
        case kDesignValueNotInRange:
            return kNotInRange;
        case kDesignValueOutOfRange:
            return kOutOfRange;
        case kDesignValueNotAUnit:
            return kNotAUnit;
        default:
            return kNone;
    }
}

const std::string& ProgramFileVersion() {
    static const std::string version = base::fileVersionText();
    return version;
}

std::string VersionLine() {
    return "Version:Zelk" + ProgramFileVersion();
}

bool IsKeyedTextVersionLine(const std::string& firstLine) {
    return firstLine.find("Version") != std::string::npos &&
           firstLine.find("Zelk3.") != std::string::npos;
}

bool StoresRodSizesInDisplayUnits(const std::string& version) {
    int parts[4] = {0, 0, 0, 0};
    std::size_t start = 0;
    for (int& part : parts) {
        if (start > version.size()) {
            break;
        }
        const std::size_t dot = version.find('.', start);
        part = integerPrefix(
            version.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    const int first[4] = {3, 0, 11, 0};
    for (int i = 0; i < 4; ++i) {
        if (parts[i] != first[i]) {
            return parts[i] > first[i];
        }
    }
    return true;
}

OpenResult OpenDesignFile(const std::string& path, ZelkEngine::DesignCase& design,
                          base::ZelkOptions& options) {
    OpenResult result;
    const ReadResult read = ReadWholeFile(path, kMaxDesignFileBytes);
    if (!read.ok()) {
        result.status = OpenResult::Status::CannotOpen;
        result.message = read.message;
        return result;
    }
    std::istringstream in(read.bytes);
    const std::string firstLine = readFirstLine(in);
    // Read into copies so that a file that turns out to hold nothing changes nothing.
    ZelkEngine::DesignCase readDesign = design;
    base::ZelkOptions readOptions = options;
    bool found = false;
    std::optional<KeyedFileProblem> problem;
    if (IsKeyedTextVersionLine(firstLine)) {
        result.format = DesignFormat::KeyedText;
        CZelkParserV3 parser;
        found = parser.Parse(in, readDesign, readOptions);
        problem = parser.Problem();
        result.missingKeys = parser.MissingKeys();
    } else {
        result.format = DesignFormat::Legacy;
        CZelkParserDotNet parser;
        found = parser.Parse(in, readDesign, readOptions);
    }
    if (problem) {
        result.status = OpenResult::Status::Refused;
        describeProblem(path, *problem, result);
        return result;
    }
    if (!found) {
        result.status = OpenResult::Status::NotADesign;
        result.message = path + " is not a Zelk design file";
        return result;
    }
    design = std::move(readDesign);
    options = readOptions;
    result.status = OpenResult::Status::Opened;
    return result;
}

SaveResult SaveDesignFile(const std::string& path, const ZelkEngine::DesignCase& design,
                          const base::ZelkOptions& options) {
    // Lines end with CRLF as the program has always written them; readers accept both.
    std::ostringstream text;
    text << VersionLine() << '\n';
    CZelkParserV3().Write(text, design, options);
    std::string bytes;
    for (char c : text.str()) {
        if (c == '\n') {
            bytes.push_back('\r');
        }
        bytes.push_back(c);
    }
    const WriteResult written = WriteFileAtomically(path, bytes);
    SaveResult result;
    result.ok = written.ok();
    result.readOnly = written.status == WriteResult::Status::ReadOnly;
    if (!written.ok()) {
        // "cannot write" in the helper's words; a design is saved.
        result.message = "cannot save" + written.message.substr(std::string("cannot write").size());
    }
    return result;
}

}  // namespace files
