#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quivora {

// Colour as RGB.
struct Farbe {
    int r = 0, g = 0, b = 0;
    bool operator==(const Farbe&) const = default;
};

// A font as the program names it (face "Arial", "Courier New", "MS Sans Serif");
// the shell maps faces to what the system has. Size in points at 96 pixels per inch.
struct Schrift {
    QString Name = QStringLiteral("Arial");
    int Groesse = 10;
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    bool Durchgestrichen = false;
    Farbe Farbe_{0, 0, 0};
    bool operator==(const Schrift&) const = default;
};

// Everything modal. The shell implements it with QMessageBox, QFileDialog and
// QFontDialog; tests use a scripted fake that records every text.
class Dialoge {
public:
    virtual ~Dialoge() = default;
    // Information box: caption "Information", information icon, one button "OK".
    virtual void Information(const QString& text) = 0;
    // Confirmation box: caption "Bestätigen", question icon, "&Ja" (default) and
    // "&Nein"; Escape and the close box answer "&Nein". True for "&Ja".
    virtual bool Bestaetigen(const QString& text) = 0;
    // Answer of a box with three buttons.
    enum class Wahl { Ja, Nein, Abbrechen };
    // Confirmation box with "&Ja" (default), "&Nein" and "Abbrechen": caption
    // "Bestätigen", question icon; Escape and the close box answer "Abbrechen". Dialogs
    // that do not show it answer "Abbrechen", so that nothing goes ahead unasked.
    virtual Wahl JaNeinAbbrechen(const QString& text)
    {
        (void)text;
        return Wahl::Abbrechen;
    }
    // The program's error box for a command stopped by a Programmfehler.
    virtual void Fehler(const QString& text) = 0;
    // Open dialog; filter in the form "FragenDatei|*.txt". Empty when cancelled.
    virtual std::optional<QString> Oeffnen(const QString& startordner, const QString& filter) = 0;
    // Save dialog with a default extension without dot ("txt"). Empty when cancelled.
    virtual std::optional<QString> Speichern(const QString& startordner, const QString& filter,
                                             const QString& standardendung) = 0;
    // Font dialog starting from the given font. Empty when cancelled.
    virtual std::optional<Schrift> SchriftWaehlen(const Schrift& start) = 0;
};

}  // namespace quivora
