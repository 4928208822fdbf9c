// Text from files (game names, messages) as it reaches the screen: UTF-8 when the bytes
// are valid UTF-8, Latin-1 otherwise, so that scripts written in either encoding display.
#pragma once

#include <QString>
#include <string_view>

namespace tarnwick {

QString DecodeDisplayText(std::string_view bytes);

}  // namespace tarnwick
