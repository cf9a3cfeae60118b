#pragma once

#include "game/Einstellungen.h"
#include "game/Form1Modell.h"
#include "game/Spielzustand.h"
#include "game/Zufall.h"
#include "questions/Dialoge.h"
#include "questions/Fragenbestand.h"
#include "questions/Fragenlader.h"
#include "tabellen/Tabelle.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace quivora {

// Connections to the other windows' logic, wired by the program's top-level object.
struct SpielAnbindung {
    std::function<void()> BestenlisteLaden;        // the winners list's "laden" (switch B)
    // Asked by "Fragendatei öffnen" before the start sequence; false takes the command
    // back (the user cancelled the question about unsaved winners).
    std::function<bool()> VorDemNeuladen;
    std::function<void()> DesignerZuruecksetzen;  // the designer part of SpielZuruecksetzen
    std::function<void()> DesignerOeffnen;        // show the designer, then its "Öffnen"
    // The folder of the selection file and the winners list; defaults to the
    // program's configuration folder.
    std::function<QString()> WindowsVerzeichnis;
    // The path of the selection file, where the platform keeps it elsewhere; defaults
    // to "DURUDOVU.INI" in WindowsVerzeichnis.
    std::function<QString()> Auswahldatei;
    // The rows a question or answer label's caption takes on the screen, 0 to 3, in the
    // label's font and frame (a long line wraps there); unset: its line count.
    std::function<int(const Steuerelement&)> Zeilenzahl;
    // How the question label wraps a one-line question, for a table's long questions;
    // unset: split at blanks into lines of 120 characters.
    Fragenumbruch Fragetextumbruch;
};

// A folder path of this many characters or more is not looked up (the system's lookup
// has room for 143 characters): WindowsVerzeichnis then returns an empty text.
inline constexpr int kWindowsVerzeichnisPuffer = 144;

// The selection file's first line is read up to this many bytes, the longest path the
// system takes; the rest of the file is never read.
inline constexpr qsizetype kAuswahlzeileMax = 4096;

// The folder named by the bytes of a selection file: its first line, ending at CR, LF or
// byte 26, not trimmed. It reads as UTF-8 when it is valid UTF-8 with characters beyond
// ASCII (as editors on Linux write it), else every byte as one Windows-1252 character.
QString AuswahlzeileDekodieren(QByteArrayView bytes);

// The logic of the game window: start sequence, game state, draw, display, reveal,
// jokers and end of game. Acts on the window model and the program state only.
class Spiel : public LadeZiel {
public:
    // parameter: the command-line items after the program's own name.
    Spiel(Form1Modell& form, Fragenbestand& bestand, Einstellungen& einstellungen, Spielzustand& zustand,
          Dialoge& dialoge, Zufallsgenerator& zufall, QStringList parameter);

    SpielAnbindung Anbindung;
    // Folder in which the open dialog starts when the selection file cannot be read,
    // on systems without drive letters (there: the folder of the bundled question
    // files, set by the program). On Windows the folder is "C:\QVR".
    QString StandardOrdner;

    // Start sequence and command line.
    void FormActivate();
    void ParameterAuswerten();
    // Shows a box for each switch number of the last evaluation that is not a decimal
    // integer, once per run: the command line stays the same for the whole run.
    void SchalterfehlerMelden();
    // Whether the command line asks for full screen (switch V): the shell needs to know
    // before the window is first shown, ahead of the evaluation.
    static bool VollbildVerlangt(const QStringList& parameter);
    const QStringList& Parameter() const { return parameter_; }
    // The folder of the selection file and the winners list, without a trailing
    // separator; empty when the lookup fails or the path is too long.
    QString WindowsVerzeichnis() const;
    // The path of a file in that folder; empty when there is no folder, so that the
    // file is simply not found (rather than looked for at the file system's root).
    QString WindowsDatei(const QString& name) const;
    // The open dialog's start folder: the selection file's first line, taken as it
    // stands (empty: the dialog's own default), or the fallback folder when the file
    // cannot be read (also when it is no regular file).
    QString AuswahlordnerLesen() const;
    void Fragendateiauswaehlen1Click();
    void Fragendateibearbeiten1Click();

    // State and reset.
    void SitzungBeginnen();
    void SpielZuruecksetzen();
    void SchriftenSetzen();
    void SpielknoepfeVerbergen() override;

    // Draw and display.
    void FrageWaehlen();
    void KeineFragenMelden();
    void MarkierungenLoeschen();
    static int ZeilenZaehlen(const QString& text);
    void FrageAnzeigen();
    void KurzAnzeigeTimer();

    // Answer and reveal.
    void Button_FrageClick();
    void Click_AMouseDown();
    void Click_BMouseDown();
    void Click_CMouseDown();
    void Click_DMouseDown();
    void Button_RichtigClick();
    void Timer1Timer();
    void Timer2Timer();

    // Jokers.
    void Click_Jo_50MouseDown();
    void Click_Jo_TelMouseDown();
    void Click_Jo_PubMouseDown();

    // End of game.
    void SpielBeenden();
    void GesamtgewinnAnzeigen();
    static QString BetragFormatieren(qint64 betrag);
    void Button_aufhoerenClick();

    // LadeZiel: what the loader touches on this window.
    QString Titelzeile() const override;
    void TitelzeileSetzen(const QString& text) override;
    void AutorZeileSetzen(const QString& text) override;
    bool FragenzahlZeigen() const override;
    void MauszeigerSetzen() override;

    Form1Modell& Form() { return form_; }
    // Set by MauszeigerSetzen; the shell moves the pointer onto Button_Frage and clears it.
    bool MauszeigerAnfordern = false;

private:
    Steuerelement& AntwortLabel(int slot);
    // The rows of a question or answer label's caption on the screen, 0 to 3.
    int Zeilen(const Steuerelement& label) const;
    Steuerelement& GelbesBild(int slot);
    Steuerelement& GruenesBild(int slot);
    void AntwortWaehlen(int slot);
    void JokerMarkieren(bool& flag, Steuerelement& marke);
    bool JokerGesperrt(bool flag) const;
    // The number after a switch letter; a text that is not a decimal integer gives 0
    // and keeps the conversion error, with the line hinweis that explains the switch,
    // for SchalterfehlerMelden.
    qint32 SchalterZahl(const QString& wert, const QString& hinweis);
    // Loads Fragendatei: a question file, or a spreadsheet table converted in memory.
    void FragendateiLaden();

    Form1Modell& form_;
    Fragenbestand& bestand_;
    Einstellungen& einstellungen_;
    Spielzustand& zustand_;
    Dialoge& dialoge_;
    Zufallsgenerator& zufall_;
    QStringList parameter_;
    QStringList schalterfehler_;  // texts of the boxes for the last evaluation
    bool schalterfehlerGemeldet_ = false;
};

}  // namespace quivora
