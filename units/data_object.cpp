/*
 * Implements CDataObject, which wraps one typed storage, an optional unit binding and validation
 * rules. Text entered is trimmed, read as a number when the storage is numeric or units are bound,
 * converted from display to storage units and stored as a double; text shown takes the reverse
 * path through ToDisplay and FormatValue. CreateDataInfo builds the storage for a type code, and
 * InitValue or InitArray binds it to cells. Validate checks text against the numeric-only rule and
 * the minimum and maximum, swapping the two when exactly one of the storage and display units
 * reverses order.
 */
#include "units/data_object.h"

#include "units/data_info_date_time.h"
#include "units/data_info_numeric.h"
#include "units/data_info_text.h"
#include "units/number_text.h"
#include "units/typed_number.h"
#include "units/units_manager.h"
#include "units/user_notifier.h"

#include <cmath>
#include <limits>

namespace units {

namespace {

// Passed as the shown bound for a limit that was not violated, and for both bounds when text is
// refused outright.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Built once on first use and shared by every object that has neither a formatter nor a display
// format.
const base::PrintfFormat& GeneralFormat() {
    static const base::PrintfFormat format =
        base::PrintfFormat::Parse("%g", base::PrintfFormat::Kind::Floating);
    return format;
}

// Treats every code from kTypeDouble through kTypeShort as numeric, so the numeric type codes must
// stay contiguous.
bool IsNumericType(int type) {
    return type >= kTypeDouble && type <= kTypeShort;
}

bool IsIntegerType(int type) {
    return type == kTypeInt || type == kTypeShort;
}

}  // namespace

// Returns null for an unknown code, which InitValue, InitArray and CopyFrom report as failure.
std::unique_ptr<CDataInfo> CreateDataInfo(int type) {
    switch (type) {
        case kTypeDouble:
            return std::make_unique<CDataInfoDouble>();
        case kTypeFloat:
            return std::make_unique<CDataInfoFloat>();
        case kTypeInt:
            return std::make_unique<CDataInfoInt>();
        case kTypeShort:
            return std::make_unique<CDataInfoShort>();
        case kTypeStr:
            return std::make_unique<CDataInfoStr>();
        case kTypeStrArray:
            return std::make_unique<CDataInfoStrArray>();
        case kTypeStrPtrArray:
            return std::make_unique<CDataInfoStrPtrArray>();
        case kTypeDateTime:
            return std::make_unique<CDataInfoDateTime>();
        default:
            return nullptr;
    }
}

CDataObject::CDataObject() = default;

// Storage, unit binding and validation go with the object; the base leaves the group.
CDataObject::~CDataObject() = default;

// Replaces the storage outright; any previous storage and its binding are destroyed.
void CDataObject::SetStorage(std::unique_ptr<CDataInfo> storage) {
    m_storage = std::move(storage);
}

// Creates storage on the first call. A later call with another type is accepted only when no
// external buffer is given, and then the existing storage keeps its own type while numeric-only
// validation follows the requested type.
bool CDataObject::InitValue(int type, void* external, int columns, int rows) {
    if (!m_storage) {
        m_storage = CreateDataInfo(type);
        if (!m_storage) {
            return false;
        }
    } else if (m_storage->GetType() != type && external != nullptr) {
        // The kept storage would read the caller's cells as another type.
        return false;
    }
    if (!m_validation) {
        m_validation = std::make_unique<CValidationInfo>();
    }
    m_validation->SetNumericOnly(IsNumericType(type));
    return m_storage->BindValue(external, columns, rows);
}

// Same rules as InitValue; the limits, counts and block sizes go to BindArray unchanged.
bool CDataObject::InitArray(int type, void* bufferRef, int columns, int columnLimit,
                            int* columnCount, int columnBlock, int rows, int rowLimit,
                            int* rowCount, int rowBlock) {
    if (!m_storage) {
        m_storage = CreateDataInfo(type);
        if (!m_storage) {
            return false;
        }
    } else if (m_storage->GetType() != type && bufferRef != nullptr) {
        return false;
    }
    if (!m_validation) {
        m_validation = std::make_unique<CValidationInfo>();
    }
    m_validation->SetNumericOnly(IsNumericType(type));
    return m_storage->BindArray(bufferRef, columns, columnLimit, columnCount, columnBlock, rows,
                                rowLimit, rowCount, rowBlock);
}

// Both objects need storage; conversion between their types is left to the target storage's
// CopyCellFrom.
bool CDataObject::CopyCellFrom(const CDataObject& other, Cell from, Cell to) {
    if (!m_storage || !other.m_storage) {
        return false;
    }
    return m_storage->CopyCellFrom(*other.m_storage, from, to);
}

std::string CDataObject::StripSeparators(const std::string& text) const {
    return units::StripSeparators(text);
}

// The text filter runs only without units, with mode 1 on input and 0 in GetText. The change
// callback runs after any attempt that reaches storage, even a failed one, but not for text
// rejected as no number.
bool CDataObject::SetFromText(const std::string& rawText, Cell cell) {
    if (!m_storage) {
        return false;
    }
    std::string text = TrimBlanks(rawText);
    if (m_textFilter && !m_unitInfo) {
        text = m_textFilter(text, 1);
    }
    bool stored = false;
    if (text.empty()) {
        stored = m_storage->ClearCell(cell);
    } else if (ReadsNumbers()) {
        // A text that is not one number changes nothing; Validate tells the user why.
        const TypedNumber number = ReadTyped(text);
        if (!number.isNumber()) {
            return false;
        }
        // With units bound the typed value is in display units and is converted to storage units
        // before it is stored.
        stored = m_storage->SetDouble(cell, m_unitInfo ? ToInternal(number.value) : number.value);
    } else {
        stored = m_storage->SetFromText(cell, text);
    }
    if (m_changeCallback) {
        m_changeCallback(m_changeUserData, 0);
    }
    return stored;
}

// Flags choose the value, the unit symbol or both; with both a space joins them, so 12.5 and
// symbol ft give "12.5 ft".
std::string CDataObject::GetText(Cell cell, int flags) const {
    std::string text;
    // Empty cells give empty text. With units the stored double is converted and formatted here,
    // bypassing the storage's own format and the text filter.
    if ((flags & kTextValue) != 0 && m_storage && m_storage->HasValue(cell)) {
        if (m_unitInfo) {
            double value = 0.0;
            m_storage->GetDouble(cell, value);
            text = FormatValue(ToDisplay(value));
        } else {
            m_storage->GetText(cell, text);
            if (m_textFilter) {
                text = m_textFilter(text, 0);
            }
        }
    }
    if ((flags & kTextUnit) != 0) {
        if ((flags & kTextValue) != 0) {
            text += ' ';
        }
        if (m_unitInfo) {
            text += m_unitInfo->GetDisplaySymbol();
        }
    }
    return text;
}

// Without storage this and the following pass-throughs report failure or a count of zero.
bool CDataObject::InsertCells(int at, int count, int dimension) {
    return m_storage && m_storage->InsertCells(at, count, dimension);
}

bool CDataObject::DeleteCells(int at, int count, int dimension) {
    return m_storage && m_storage->DeleteCells(at, count, dimension);
}

int CDataObject::GetCount(int dimension) const {
    return m_storage ? m_storage->GetCount(dimension) : 0;
}

bool CDataObject::SwapCells(Cell a, Cell b) {
    return m_storage && m_storage->SwapCells(a, b);
}

// Descending order only negates the storage order; cells without value get no special place here,
// unlike in CompareCells.
int CDataObject::CompareWith(Cell cell, const CDataObject& other, Cell otherCell,
                             bool ascending) const {
    if (!m_storage || !other.m_storage) {
        return 0;
    }
    const int order = m_storage->CompareWith(cell, *other.m_storage, otherCell);
    return ascending ? order : -order;
}

int CDataObject::CompareCells(bool ascending, Cell a, Cell b) const {
    if (!m_storage) {
        return 0;
    }
    const bool hasA = m_storage->HasValue(a);
    const bool hasB = m_storage->HasValue(b);
    // Cells without value sort after every cell with one in both directions, because this runs
    // before the ascending flip; two empty cells compare equal.
    if (!hasA || !hasB) {
        return hasA == hasB ? 0 : (hasA ? -1 : 1);
    }
    const int order = m_storage->CompareCells(a, b);
    return ascending ? order : -order;
}

bool CDataObject::CopyFrom(const CDataObject& other) {
    if (!other.m_storage) {
        return false;
    }
    // Creates storage of the source's type and binds it with no external buffer and zero size
    // before copying.
    if (!m_storage) {
        m_storage = CreateDataInfo(other.m_storage->GetType());
        if (!m_storage) {
            return false;
        }
        m_storage->BindValue(nullptr, 0, 0);
    }
    // A single-string storage is emptied before the copy.
    if (m_storage->GetType() == kTypeStr) {
        m_storage->ClearCell(Cell());
    }
    return m_storage->CopyFrom(*other.m_storage);
}

// Precedence is the object's formatter, then the unit's display format, then general "%g".
std::string CDataObject::FormatValue(double value) const {
    if (m_formatter != nullptr) {
        return m_formatter->FormatValue(value);
    }
    if (m_unitInfo) {
        if (const CFormatInfo* format = m_unitInfo->FindDisplayFormat()) {
            return format->Format(value);
        }
    }
    return GeneralFormat().FormatDouble(value);
}

void CDataObject::SetValidation(std::unique_ptr<CValidationInfo> validation) {
    m_validation = std::move(validation);
}

// This and the following setters create default validation on demand, so limits can be set before
// InitValue.
void CDataObject::SetRange(double minimum, double maximum, int flags) {
    if (!m_validation) {
        m_validation = std::make_unique<CValidationInfo>();
    }
    m_validation->SetRange(minimum, maximum, flags);
}

void CDataObject::SetMaximum(double value, int flags) {
    if (!m_validation) {
        m_validation = std::make_unique<CValidationInfo>();
    }
    m_validation->SetMaximum(value, flags);
}

void CDataObject::SetMinimum(double value, int flags) {
    if (!m_validation) {
        m_validation = std::make_unique<CValidationInfo>();
    }
    m_validation->SetMinimum(value, flags);
}

void CDataObject::SetNumericOnly(bool numericOnly) {
    if (!m_validation) {
        m_validation = std::make_unique<CValidationInfo>();
    }
    m_validation->SetNumericOnly(numericOnly);
}

// Checks only each character against the set, not their order, so "1-2e" passes; the empty string
// passes too.
bool CDataObject::IsNumericText(const std::string& text) const {
    static const std::string kAllowed = "01234567890-+.eE,";
    for (char c : text) {
        if (kAllowed.find(c) == std::string::npos) {
            return false;
        }
    }
    return true;
}

// Bound units make even a text storage read numbers, since values then go in through SetDouble.
bool CDataObject::ReadsNumbers() const {
    return m_unitInfo != nullptr || (m_storage && IsNumericType(m_storage->GetType()));
}

TypedNumber CDataObject::ReadTyped(const std::string& text) const {
    TypedNumber number;
    // Integer reading applies only without units; with units the value is converted and stored
    // through a double, so general reading is used.
    if (m_storage && IsIntegerType(m_storage->GetType()) && !m_unitInfo) {
        const bool isShort = m_storage->GetType() == kTypeShort;
        // The lowest value of each type marks a cell without value.
        number = ReadTypedInteger(text, isShort ? -32766.0 : -2147483646.0,
                                  isShort ? 32767.0 : 2147483647.0);
    } else {
        number = ReadTypedNumber(text);
    }
    // A number as this object shows it reads back as that number: "13,000" from a depth list
    // is thirteen thousand feet in Spanish too.
    if (number.status == TypedNumber::Status::Ambiguous && FormatValue(number.value) == text) {
        number.status = TypedNumber::Status::Number;
    }
    return number;
}

// The message callback takes priority over the notifier, and the caption reaches only the
// notifier. Nothing happens when show is false or neither exists.
void CDataObject::Report(bool show, const std::string& caption, int code, double upper,
                         double lower, const std::string& message) {
    if (!show) {
        return;
    }
    if (m_messageCallback) {
        m_messageCallback(GetDescription(), this, code, upper, lower, m_messageUserData, message);
    } else if (UserNotifier* notifier = GetUserNotifier()) {
        notifier->ShowMessage(caption, message);
    }
}

// Returns false for text refused as non-numeric or unreadable and for a violated limit marked
// kLimitError; a warning-only violation reports but returns true. out receives a message only when
// something was refused or violated.
bool CDataObject::Validate(const std::string& rawText, bool show, bool beep, std::string* out) {
    const std::string text = TrimBlanks(rawText);
    if (out != nullptr) {
        out->clear();
    }
    // Refuses a text that is no number at all: beeps, reports, and hands the message out.
    const auto refuse = [&](int code, const std::string& message) {
        if (beep) {
            if (UserNotifier* notifier = GetUserNotifier()) {
                notifier->Beep();
            }
        }
        Report(show, std::string(), code, kNaN, kNaN, message);
        if (out != nullptr) {
            *out = message;
        }
        return false;
    };
    // This check runs before the empty check, and IsNumericText passes empty text, so blank input
    // is always accepted.
    if (m_validation && m_validation->GetNumericOnly() && !IsNumericText(text)) {
        return refuse(kCodeNotNumeric, "The value for " + GetDescription() +
                                           " can contain only numeric characters.");
    }
    if (text.empty()) {
        return true;
    }
    double value = 0.0;
    if (ReadsNumbers()) {
        const TypedNumber number = ReadTyped(text);
        if (!number.isNumber()) {
            return refuse(
                number.status == TypedNumber::Status::Ambiguous ? kCodeAmbiguous : kCodeNotANumber,
                TypedNumberRefusal(number, GetDescription(), text));
        }
        value = number.value;
    }
    if (!m_validation) {
        return true;
    }

    double minimum = 0.0;
    double maximum = 0.0;
    // Limits are kept in storage units; each is converted with ToDisplay before it is compared
    // with the typed display value.
    const int minimumFlags = m_validation->GetMinimum(minimum);
    const int maximumFlags = m_validation->GetMaximum(maximum);
    // Shown in API gravity a stored maximum specific gravity is the smallest value allowed.
    const CUnits* storage = GetStorageUnit();
    const CUnits* display = m_unitInfo ? m_unitInfo->GetDisplayUnit() : nullptr;
    const bool storageReverses = storage != nullptr && storage->ReversesOrder();
    const bool displayReverses = display != nullptr && display->ReversesOrder();
    // When storage reverses and display does not, swapped is true and the stored maximum becomes
    // the lower bound; when both reverse nothing swaps.
    const bool swapped = storageReverses != displayReverses;
    const int lowerFlags = swapped ? maximumFlags : minimumFlags;
    const double lowerBound = swapped ? maximum : minimum;
    const int upperFlags = swapped ? minimumFlags : maximumFlags;
    const double upperBound = swapped ? minimum : maximum;
    const std::string symbol = m_unitInfo ? m_unitInfo->GetDisplaySymbol() : std::string();

    std::string message = "The value for '" + GetDescription() + "' should be ";
    bool error = false;
    bool warning = false;
    int code = 0;
    double lowerShown = kNaN;
    double upperShown = kNaN;
    const bool hasLower = (lowerFlags & kLimitSet) != 0;
    const bool hasUpper = (upperFlags & kLimitSet) != 0;
    if (hasLower) {
        const double lo = ToDisplay(lowerBound);
        const bool exclusive = (lowerFlags & kLimitExclusive) != 0;
        message += "greater than ";
        if (!exclusive) {
            message += "or equal to ";
        }
        // An inclusive lower bound 10 rejects 9.9 but not 10; an exclusive one rejects 10 as well.
        const bool violated = exclusive ? lo >= value : lo > value;
        if (violated) {
            ((lowerFlags & kLimitError) != 0 ? error : warning) = true;
            lowerShown = lo;
        }
        // The code follows the last limit handled; with both limits set it is replaced below by a
        // range code.
        code = exclusive ? kCodeLowerExclusive : kCodeLowerInclusive;
        message += FormatValue(lo) + " " + symbol;
    }
    if (hasUpper) {
        const double hi = ToDisplay(upperBound);
        const bool exclusive = (upperFlags & kLimitExclusive) != 0;
        if (hasLower) {
            message += " and ";
        }
        message += "less than ";
        if (!exclusive) {
            message += "or equal to ";
        }
        const bool violated = exclusive ? hi <= value : hi < value;
        if (violated) {
            ((upperFlags & kLimitError) != 0 ? error : warning) = true;
            upperShown = hi;
        }
        code = exclusive ? kCodeUpperExclusive : kCodeUpperInclusive;
        message += FormatValue(hi) + " " + symbol;
    }
    message += ".";
    if (hasLower && hasUpper) {
        const bool anyExclusive = ((lowerFlags | upperFlags) & kLimitExclusive) != 0;
        // A range counts as exclusive when either end is.
        code = anyExclusive ? kCodeRangeExclusive : kCodeRangeInclusive;
    }

    if (error || warning) {
        // Unlike refusals, a limit violation beeps only when it is also shown.
        if (show) {
            if (beep) {
                if (UserNotifier* notifier = GetUserNotifier()) {
                    notifier->Beep();
                }
            }
            // upperShown and lowerShown stay NaN except for the limit that was violated.
            Report(true, std::string("Validation ") + (error ? "Error" : "Warning"), code,
                   upperShown, lowerShown, message);
        }
        if (out != nullptr) {
            *out = message;
        }
    }
    return !error;
}

void CDataObject::SetUnitInfo(std::unique_ptr<CUnitInfo> unitInfo) {
    m_unitInfo = std::move(unitInfo);
}

// Without a units manager the unit info still exists but is bound to no unit and no category.
void CDataObject::SetUnits(const std::string& unitKey, const std::string& categoryKey) {
    if (CUnitsManager* manager = UnitsManager()) {
        SetUnits(unitKey, categoryKey, *manager);
        return;
    }
    // Before the catalogue exists there is nothing to bind to; values pass unchanged.
    if (!m_unitInfo) {
        m_unitInfo = std::make_unique<CUnitInfo>();
    }
    m_unitInfo->Set(nullptr, nullptr);
}

void CDataObject::SetUnits(const std::string& unitKey, const std::string& categoryKey,
                           CUnitsManager& manager) {
    if (!m_unitInfo) {
        m_unitInfo = std::make_unique<CUnitInfo>();
    }
    // An unknown category key is added to the manager together with this unit key before binding;
    // an unknown unit key binds whatever FindUnit returns.
    CUnitsCategory* category = manager.FindCategory(categoryKey);
    if (category == nullptr) {
        category = manager.AddCategory(categoryKey, unitKey);
    }
    m_unitInfo->Set(manager.FindUnit(unitKey), category);
}

namespace {

// A conversion between two units; for a difference the offset of the scales (32 deg F at
// 0 deg C) cancels out, leaving the ratio of their degrees.
double ConvertValueOrDifference(double value, const CUnits* from, const CUnits* to,
                                bool isDifference) {
    if (!isDifference) {
        return CUnitsManager::Convert(value, from, to);
    }
    // From Celsius to Fahrenheit, 10 converts to 50 and 0 to 32, so a difference of 10 becomes 18.
    return CUnitsManager::Convert(value, from, to) - CUnitsManager::Convert(0.0, from, to);
}

}  // namespace

// m_isDifference selects difference conversion, for spans rather than absolute readings.
double CDataObject::ToDisplay(double value) const {
    if (!m_unitInfo) {
        return value;
    }
    return ConvertValueOrDifference(value, m_unitInfo->GetStorageUnit(),
                                    m_unitInfo->GetDisplayUnit(), m_isDifference);
}

double CDataObject::ToInternal(double value) const {
    if (!m_unitInfo) {
        return value;
    }
    return ConvertValueOrDifference(value, m_unitInfo->GetDisplayUnit(),
                                    m_unitInfo->GetStorageUnit(), m_isDifference);
}

CUnits* CDataObject::GetStorageUnit() const {
    return m_unitInfo ? m_unitInfo->GetStorageUnit() : nullptr;
}

CUnitsCategory* CDataObject::GetCategory() const {
    return m_unitInfo ? m_unitInfo->GetCategory() : nullptr;
}

// Returns the stored double without unit conversion, so in storage units; without storage it gives
// the double no-value marker.
bool CDataObject::GetValue(Cell cell, double& value) const {
    if (!m_storage) {
        value = kNoValueDouble;
        return false;
    }
    return m_storage->GetDouble(cell, value);
}

bool CDataObject::SetValue(Cell cell, double value) {
    // Takes the value in storage units; the double no-value marker clears the cell in numeric
    // storage.
    return m_storage && m_storage->SetDouble(cell, value);
}

bool CDataObject::HasValue(Cell cell) const {
    return m_storage && m_storage->HasValue(cell);
}

// userData comes back as the first argument; SetFromText passes 0 as the second.
void CDataObject::SetChangeCallback(ChangeCallback callback, std::intptr_t userData) {
    m_changeCallback = std::move(callback);
    m_changeUserData = userData;
}

void CDataObject::SetUnitChangeCallback(ChangeCallback callback, std::intptr_t userData) {
    m_unitChangeCallback = std::move(callback);
    m_unitChangeUserData = userData;
}

// Runs the unit-change callback with its user data and 0, if one is set.
void CDataObject::NotifyUnitChanged() const {
    if (m_unitChangeCallback) {
        m_unitChangeCallback(m_unitChangeUserData, 0);
    }
}

// The callback receives the description, this object, the code, the shown bounds, its user data
// and the message, in the order Report passes them.
void CDataObject::SetMessageCallback(MessageCallback callback, std::intptr_t userData) {
    m_messageCallback = std::move(callback);
    m_messageUserData = userData;
}

}  // namespace units
