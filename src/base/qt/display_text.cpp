#include "base/qt/display_text.h"

#include "base/display_text.h"

namespace tarnwick {

QString DecodeDisplayText(std::string_view bytes) {
  return QString::fromStdString(DisplayTextAsUtf8(bytes));
}

QString EscapeControlCharacters(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  for (QChar c : text) {
    if (c.category() != QChar::Other_Control) {
      shown += c;
    } else if (c == u'\n') {
      shown += QStringLiteral("\\n");
    } else if (c == u'\r') {
      shown += QStringLiteral("\\r");
    } else if (c == u'\t') {
      shown += QStringLiteral("\\t");
    } else {
      shown += QStringLiteral("\\x") +
               QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    }
  }
  return shown;
}

}  // namespace tarnwick
