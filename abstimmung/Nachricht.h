#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quivora {

// The longest message a pupil's page may send, in bytes; anything longer is refused
// before it is parsed.
inline constexpr qsizetype kNachrichtMax = 1024;
// A device token is 16 to 64 characters of A-Z, a-z, 0-9, "-" and "_".
inline constexpr qsizetype kGeraetMin = 16;
inline constexpr qsizetype kGeraetMax = 64;

enum class Nachrichtart { Hallo, Stimme };

// One message of a pupil's page. Two shapes, each exactly these keys:
//   {"typ":"hallo","raum":"K7P2QX","geraet":"<token>"}
//   {"typ":"stimme","raum":"K7P2QX","geraet":"<token>","frage":3,"antwort":"B"}
struct Nachricht {
    Nachrichtart art = Nachrichtart::Hallo;
    QString raum;
    QString geraet;
    qint64 frage = 0;  // the question's number as the server announced it (Stimme only)
    int antwort = -1;  // 0 to 3 for the letters A to D on the projector (Stimme only)
};

// Reads a message; nothing when it is longer than kNachrichtMax, no JSON object, or
// not one of the two shapes (a missing, extra or mistyped key, a room code or token
// of the wrong form, a question number out of range, a letter other than A to D).
std::optional<Nachricht> NachrichtLesen(QByteArrayView bytes);

// Whether the text has the form of a room code (it is checked against the room's own
// code elsewhere).
bool RaumcodeForm(const QString& text);

}  // namespace quivora
