#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace files {

/// One member value found in a legacy binary design file. The views point into the scanner's
/// own storage and stay valid as long as the scanner.
struct LegacyMember {
    enum class Kind { Empty, Boolean, Integer, Real, Text, Decimal };

    std::string_view className;
    std::string_view memberName;
    Kind kind = Kind::Empty;
    bool boolean = false;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string_view text;  ///< UTF-8; for a decimal, its text as the stream holds it

    /// Class name, ".", member name.
    std::string FullName() const;
};

/// Scans a .NET binary serialisation stream (one or several back to back) for class records and
/// hands their member values over in stream order. It understands the records that object graphs
/// of plain classes use: inline and referenced members, inline strings and enums, records that
/// reuse an earlier class's layout, null runs and primitive arrays. Anything else is stepped
/// over byte by byte. It never reads outside the buffer, whatever the bytes, and its time and
/// memory grow in proportion to the stream's length: every value handed over has taken bytes
/// of its own, layouts and strings that records reuse are shared, never copied.
class LegacyStreamScanner {
public:
    using Visitor = std::function<void(const LegacyMember&)>;

    explicit LegacyStreamScanner(std::string_view bytes) : m_bytes(bytes) {}
    LegacyStreamScanner(const LegacyStreamScanner&) = delete;
    LegacyStreamScanner& operator=(const LegacyStreamScanner&) = delete;

    /// Calls `visit` for every member value found, in stream order.
    void Scan(const Visitor& visit);

private:
    struct ClassLayout {
        std::string_view name;
        std::vector<std::string_view> memberNames;
        std::vector<std::uint8_t> binaryTypes;
        std::vector<std::uint8_t> primitiveTypes;  // for primitive members, else 0
        /// Members whose values take bytes: all but primitives of the null type.
        std::vector<std::size_t> readMembers;
    };

    class Truncated {};  // thrown when a record runs past the end of the bytes
    class Malformed {};  // thrown when a record holds a value the format does not allow

    std::uint8_t readByte();
    std::int32_t readInt32();
    std::int64_t readInt64();
    double readDouble();
    void skip(std::size_t count);
    std::size_t readLength();  // 7-bit encoded length prefix
    std::string_view readBytes(std::size_t count);
    std::string_view readText();  // length-prefixed UTF-8 text, kept in the scanner's storage

    void readTopRecord(std::uint8_t type);
    /// Reads a class record with member types; an enum record yields its one value.
    std::optional<std::int64_t> readClassRecord(bool hasLibrary, int depth);
    std::optional<std::int64_t> readClassWithId(int depth);
    std::optional<std::int64_t> readMemberValues(const ClassLayout& layout, int depth);
    /// Reads one value record inside a class (the member `index` of `owner`) or an array (no
    /// owner) and hands a class member's value over; returns how many further members a null
    /// run covers.
    std::int64_t readValueRecord(const ClassLayout* owner, std::size_t index, int depth);
    /// Reads the array record that follows its type byte, elements included.
    void readArray(std::uint8_t type, int depth, bool elementsFollowAsRecords);
    LegacyMember readPrimitive(std::uint8_t primitiveType);
    void skipPrimitives(std::int64_t count, std::uint8_t primitiveType);
    void readElements(std::int64_t count, int depth);
    void hand(LegacyMember& member, const ClassLayout* owner, std::size_t index);

    std::string_view m_bytes;
    std::size_t m_pos = 0;
    const Visitor* m_visit = nullptr;
    // Everything below lives until the scanner goes: the views handed over point into it.
    std::deque<std::string> m_texts;
    std::deque<ClassLayout> m_layoutStore;
    std::unordered_map<std::int32_t, const ClassLayout*> m_layouts;  // by object id, for reuse
    std::unordered_map<std::int32_t, std::string_view> m_strings;    // by object id, for references
};

}  // namespace files
