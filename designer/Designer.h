#pragma once

#include "designer/Form2Modell.h"
#include "designer/ZeilenQuelle.h"
#include "questions/Dialoge.h"
#include "questions/Fragenbestand.h"
#include "questions/Fragenlader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace quivora {

inline constexpr int kVerteilungsZeilen = 15;  // ladder amounts 0 to 500 000
inline constexpr int kAblageOben = kAblagePlaetze - 1;  // AblageZeiger never exceeds 50

// The designer's own program-wide variables.
struct Designerzustand {
    qint32 FragenNummer = 0;  // the question in the fields; 1 to 5000 once activated
    quint8 MinStufe = 0;       // ladder index of the shown question's Min
    quint8 MaxStufe = 0;       // ladder index of the shown question's Max
    bool SucheAbAnfang = false;
    // The table has changed since it was opened or saved (the fields on screen and the
    // title and author fields are looked at on their own).
    bool TabelleGeaendert = false;
    std::array<qint32, kVerteilungsZeilen> VerteilungZaehler{};
};

// The logic of the question designer window: editing buffer, navigation, file
// commands, cut, paste and delete, search and the range distribution. Acts on the
// window model and the question table only.
class Designer {
public:
    // ladeZiel: the game window's side of the loader (captions, play buttons).
    Designer(Form2Modell& form, Fragenbestand& bestand, Dialoge& dialoge, LadeZiel& ladeZiel,
             const ZeilenQuelle& zeilen);

    Designerzustand Zustand;
    // Shows the game window after "Zurück"; its activation runs the start sequence.
    std::function<void()> SpielZeigen;

    // Window, activation, exit and help.
    void FormCreate();
    void FormActivate();
    void Beenden1Click();
    // "Zurück" and the window's close box: with changes that are not saved they ask
    // whether to save them ("Ja", "Nein", "Abbrechen") and then leave; without, they
    // ask whether to leave.
    void FormClose();
    // Something changed since the file was opened or saved.
    bool UngesicherteAenderungen() const;
    // The desktop session ends (logout, shutdown): asks whether to save changes that
    // are not saved, as the close box does. False when the teacher cancels, so that
    // the session manager can stop the logout.
    bool SitzungEndet();
    void HilfeFragendesignerClick();
    void HilfeMemoEditClick();
    // The designer part of the game's reset.
    void Zuruecksetzen();
    // "Fragendatei bearbeiten" of the game window: Anzeigen, then ErstesOeffnen. The
    // shell runs the two as separate events, so that the window stands on the screen
    // before the open dialog appears.
    void Oeffnen();
    // Shows the window and runs its activation (question 1 of the table).
    void Anzeigen();
    // "Öffnen"; when cancelled, the title and author fields show those of the file
    // the game loaded, so that "Speichern" keeps them.
    void ErstesOeffnen();

    // Editing buffer.
    void EditorFuellen(int i);
    void EditorUebernehmen(int i);
    void AntwortfeldBereinigen(Feld& feld);
    // Whether typing or pasting may change a text field from alt to neu: the field
    // never needs more than the three lines a question or an answer can store (a
    // text loaded with longer lines may keep them, but not grow).
    bool EingabePasst(const Feld& feld, const QString& alt, const QString& neu) const;
    void AntwortfelderRot();
    // True when the fields differ from what EditorFuellen put there: something was
    // typed, a letter was clicked or a range was picked.
    bool FelderGeaendert() const;
    void A_richtigClick();
    void B_RichtigClick();
    void C_RichtigClick();
    void D_RichtigClick();

    // Navigation. The ...Pfeil handlers are one press on an arrow: they run the
    // phases of the spinner and move its number.
    void UpDownFragenChanging();
    void UpDownFragenClick();
    void UpDownFragenPfeil(bool hoch);
    void UpDown_Fragen_10Click();
    void UpDown_Fragen_10Pfeil(bool hoch);

    // File commands.
    void ffnen1Click();
    void Importieren1Click();
    void Speichern1Click();
    void Speichernunter1Click();

    // Cut, paste and delete.
    void Button_Frage_ausschneidenClick();
    void Button_Frage_einfuegenMouseDown(bool shift);
    void Button_Frage_einfuegenClick();
    void Button_Frage_loeschenClick();
    // A question is empty when its text and all four answers are.
    static bool FrageIstLeer(const Frage& frage);
    int LetzteFrageFinden() const;

    // Search.
    void Button_SuchenClick();
    static QString GrossSchreiben(const QString& text);

    // Range and distribution.
    void ComboBoxMinChange();
    void ComboBoxMaxChange();
    void VerteilungBerechnen();

    Form2Modell& Form() { return form_; }

private:
    // The fields as EditorFuellen left them, to tell a viewed question from an edited one.
    struct Pufferstand {
        int Slot = 0;
        QString Fragentext;
        std::array<QString, 4> Antworten;
        std::array<std::optional<Farbe>, 4> Farben;
        quint8 MinStufe = 0;
        quint8 MaxStufe = 0;
        bool operator==(const Pufferstand&) const = default;
    };
    Pufferstand PufferstandJetzt(int slot) const;
    QStringList Fragezeilen() const;

    bool OeffnenDialog();
    // Opens a question file with everything it holds and tells what the game would
    // trip over. False (the table unchanged) when it cannot be read or is no question
    // file; leise: without a box then.
    bool DateiOeffnen(const QString& pfad, bool leise);
    // The folder of the file being edited, where the open and save dialogs start.
    QString Startordner() const;
    // Before "Speichern" overwrites the file: when another program changed it since it
    // was opened or saved here, asks whether to overwrite it. False when not.
    bool FremdeAenderungKlaeren();
    // Asks whether to save changes that are not saved, and saves on "Ja". False when
    // the teacher cancels (or the save dialog is cancelled): the command stops.
    bool AenderungenSichern();
    // The current state counts as saved.
    void AlsGesichertMerken();
    // Before a save: names the characters of title, author and questions that a
    // question file cannot hold and asks whether to save anyway, with their stand-ins
    // where there are any and "?" for the rest. False when the teacher says no.
    bool NichtSpeicherbaresKlaeren();
    void Verlassen();
    // Reads a question number from a number field: a text that is not a decimal
    // integer throws KonvertierungsFehler; numbers outside 1 to 5000 become the
    // nearer end.
    qint32 NummerLesen(const Feld& feld) const;
    void NummernZeigen();
    void Verlaengern(int nummer);
    // Raises Fragenzahl to nummer (when below), blanking the slots it takes in before
    // nummer; slot nummer itself keeps what it holds.
    void ZahlErhoehen(int nummer);
    // Moves slots C+1..N one place forward and blanks slot N (cut and delete).
    void Nachruecken(int c);
    bool AblagePush(int c);
    // Cut (ausschneiden) or delete of a slot C above Fragenzahl: clears it (a cut pushes
    // it first), shows C - 1, keeps the count. False when C is within the count.
    bool JenseitsDerZahlEntfernen(int c, bool ausschneiden);
    // Cut (ausschneiden: pushed onto the cut store first, not at all when it is full)
    // or delete of the question shown.
    void FrageEntfernen(bool ausschneiden);
    void SpinnerBewegen(Drehknopf& knopf, Feld& partner, bool hoch, const std::function<void()>& geaendert);

    Form2Modell& form_;
    Fragenbestand& bestand_;
    Dialoge& dialoge_;
    LadeZiel& ladeZiel_;
    const ZeilenQuelle& zeilen_;
    Pufferstand gefuellt_;
    QString gesicherterTitel_;
    QString gesicherterAutor_;
    // Checksum of the file as last read or written here, and its path.
    std::optional<QByteArray> dateistand_;
    QString dateistandPfad_;
};

}  // namespace quivora
