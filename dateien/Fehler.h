#pragma once

#include <QString>
#include <stdexcept>

namespace quivora {

// A fault that stops the current command. Thrown where it arises and caught once at
// the event boundary in the shell, which shows Text() in the program's error box.
// Everything done before the throw stays done.
class Programmfehler : public std::runtime_error {
public:
    explicit Programmfehler(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& Text() const { return text_; }

private:
    QString text_;
};

// A text that must be a decimal integer and is not one.
class KonvertierungsFehler : public Programmfehler {
public:
    explicit KonvertierungsFehler(const QString& wert)
        : Programmfehler(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(wert)), wert_(wert) {}
    const QString& Wert() const { return wert_; }

private:
    QString wert_;
};

// Standard German text of an input/output error number, with its full stop:
// 2 "Datei nicht gefunden.", 3 "Ungültiger Dateiname.", 4 "Zu viele Dateien geöffnet.",
// 5 "Dateizugriff verweigert.", 101 "Kapazität der Diskette/Festplatte erschöpft.",
// any other "I/O-Fehler n.".
inline QString EinAusgabeFehlerText(int nummer)
{
    switch (nummer) {
    case 2: return QStringLiteral("Datei nicht gefunden.");
    case 3: return QStringLiteral("Ungültiger Dateiname.");
    case 4: return QStringLiteral("Zu viele Dateien geöffnet.");
    case 5: return QStringLiteral("Dateizugriff verweigert.");
    case 101: return QStringLiteral("Kapazität der Diskette/Festplatte erschöpft.");
    default: return QStringLiteral("I/O-Fehler %1.").arg(nummer);
    }
}

// A failed file write or read, with the input/output error number.
class EinAusgabeFehler : public Programmfehler {
public:
    explicit EinAusgabeFehler(int nummer) : Programmfehler(EinAusgabeFehlerText(nummer)), nummer_(nummer) {}
    EinAusgabeFehler(int nummer, const QString& text) : Programmfehler(text), nummer_(nummer) {}
    int Nummer() const { return nummer_; }

private:
    int nummer_;
};

}  // namespace quivora
