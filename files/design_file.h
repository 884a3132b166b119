#pragma once

#include <string>
#include <vector>

namespace ZelkEngine {
struct DesignCase;
}
namespace base {
struct ZelkOptions;
}

namespace files {

/// Program file version written into the version line ("3.1.0.0").
const std::string& ProgramFileVersion();

/// The first line of a keyed-text design file: "Version:Zelk" and the program's file version.
std::string VersionLine();

/// True when a file's first line marks the keyed-text format.
bool IsKeyedTextVersionLine(const std::string& firstLine);

/// True when a design file of this version stores the fiberglass and steel sizes in the display
/// unit of their category (3.0.11 and later); older files hold them in inches.
bool StoresRodSizesInDisplayUnits(const std::string& version);

enum class DesignFormat { KeyedText, Legacy };

struct OpenResult {
    enum class Status {
        Opened,      ///< the design case and options were filled from the file
        CannotOpen,  ///< the file could not be opened; nothing changed
        NotADesign,  ///< neither format found anything; nothing changed
        Refused      ///< a value cannot be read as meant (textId says which); nothing changed
    };
    Status status = Status::CannotOpen;
    DesignFormat format = DesignFormat::KeyedText;
    std::string message;  ///< why it failed, for the user, in English, on one line
    /// Refused: the string-table identifier of the message and its "%s" arguments in order
    /// (the file, the line, the key, the value, then what the key accepts), so that the message
    /// can be told in the user's language.
    int textId = 0;
    std::vector<std::string> textArguments;
    /// Opened keyed-text file: its number keys that were missing, whose values are defaults in
    /// internal units (for DesignInInternalUnits).
    std::vector<std::string> missingKeys;

    bool ok() const { return status == Status::Opened; }
};

/// The English texts of the refusals of a keyed-text design file, word for word those of the
/// string table under the same identifiers.
constexpr int kDesignValueNotANumber = 5305;
constexpr int kDesignValueNotInRange = 5306;
constexpr int kDesignValueOutOfRange = 5307;
constexpr int kDesignValueNotAUnit = 5308;
const std::string& DesignRefusalEnglishText(int textId);

/// Opens a design file of either format into the design case and options, which the caller has
/// filled with the values that stand for what a legacy file lacks (the window's new design and
/// the stored options). Numbers of a keyed-text file are in the display units it names. A file
/// larger than kMaxDesignFileBytes is refused unread.
OpenResult OpenDesignFile(const std::string& path, ZelkEngine::DesignCase& design,
                          base::ZelkOptions& options);

struct SaveResult {
    bool ok = false;
    bool readOnly = false;  ///< the file exists and is read-only; it was not touched
    std::string message;    ///< why it failed, for the user
};

/// Writes the design (numbers in the display units it names) and the options as a keyed-text
/// file, atomically (see WriteFileAtomically): a failure at any step leaves an existing file as
/// it was. A read-only file is not overwritten; saving through a symbolic link writes the file
/// it names.
SaveResult SaveDesignFile(const std::string& path, const ZelkEngine::DesignCase& design,
                          const base::ZelkOptions& options);

}  // namespace files
