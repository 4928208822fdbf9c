// Text from files (game names, messages) as it reaches the screen, decoded as
// DisplayTextAsUtf8 says.
#pragma once

#include <QString>
#include <string_view>

namespace tarnwick {

QString DecodeDisplayText(std::string_view bytes);

}  // namespace tarnwick
