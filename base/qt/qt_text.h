#pragma once

#include "base/text_format.h"

#include <initializer_list>
#include <string>

#include <QString>

namespace base {

/// The one place where the program's UTF-8 strings cross into Qt and back.
inline QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string fromQString(const QString& text) {
    return text.toUtf8().toStdString();
}

/// The built-in string-table text of the identifier in the current language, as a QString.
QString uiText(int id);
/// The text of the identifier with its placeholders filled (see `formatText`).
QString uiFormat(int id, std::initializer_list<FormatArg> args);
/// Menu and button texts carry "&" accelerators and, after a run of blanks, a shortcut hint
/// ("&Print Report... Ctrl+P"); Qt shows shortcuts itself, so the hint is cut off.
QString menuText(int id);

}  // namespace base
