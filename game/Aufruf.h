#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quivora {

// What the program answers on the command line without opening a window: the help
// ("--help", "-h", "--hilfe", "/?") and the version ("--version", "-v"). Only these exact
// arguments count, so every switch keeps its meaning ("/V" and "-V" still mean full
// screen). Returns the text to print, or nothing when the program is to start as usual.
std::optional<QString> AntwortOhneFenster(const QStringList& argumente);

}  // namespace quivora
