#include "base/qt/display_text.h"

#include "base/display_text.h"

namespace tarnwick {

QString DecodeDisplayText(std::string_view bytes) {
  return QString::fromStdString(DisplayTextAsUtf8(bytes));
}

}  // namespace tarnwick
