#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace quivora {

// Capacity of the question table, of the draw's list and of a loaded file.
inline constexpr int kFragenKapazitaet = 5000;
// A question line holds at most this many characters; longer text is cut at the end.
inline constexpr int kFragezeileMax = 120;
// Min of a disabled question, never drawn.
inline constexpr qint32 kMinGesperrt = 1000000;

// One question. Copied by value everywhere.
struct Frage {
    QString FZ1;
    QString FZ2;
    QString FZ3;
    qint32 Min = 0;
    qint32 Max = 0;
    qint32 Nummer = 0;
    // Answers 1 to 4; index 0 is unused. Each is the flag character "1" (right)
    // or "0" (wrong) followed by the answer, lines separated by CR LF.
    std::array<QString, 5> Antwort;
    bool Benutzt = false;

    bool operator==(const Frage&) const = default;
};

// Assigns a question line keeping only its first 120 characters.
inline QString Fragezeile(const QString& text) { return text.left(kFragezeileMax); }

}  // namespace quivora
