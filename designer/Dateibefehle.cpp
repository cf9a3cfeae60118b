// The "Datei" menu: open, import, save and save under a new name.
#include "designer/Designer.h"
#include "designer/Import.h"

#include "dateien/Dateileser.h"
#include "dateien/Dateispeicher.h"
#include "dateien/Fehler.h"
#include "designer/Designerdatei.h"
#include "questions/Fragenlader.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>

namespace quivora {
namespace {

// Input/output error number of a question file that cannot be created.
constexpr int kNichtZumSchreibenGeoeffnet = 105;
constexpr int kGenannteMaengel = 12;  // faults listed in the box; the rest are counted

// Hashes the raw bytes as they stand in the file, so a change of line ends or encoding alone also
// gives another value.
QByteArray Pruefsumme(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

}  // namespace

QString Designer::Startordner() const
{
    return bestand_.Fragendatei.isEmpty() ? QString() : QFileInfo(bestand_.Fragendatei).absolutePath();
}

bool Designer::OeffnenDialog()
{
    const auto datei = dialoge_.Oeffnen(Startordner(), form_.OpenDialog1Filter);
    if (!datei)
        return false;
    DateiOeffnen(*datei, false);
    return true;
}

bool Designer::DateiOeffnen(const QString& pfad, bool leise)
{
    // Reading and the check for a question file both come before the first change to the table, so
    // a refused file leaves the table, its path and the checksum as they were.
    const Dateiinhalt inhalt = DateiLesen(pfad, kFragendateiGrenze);
    if (!inhalt.Ok()) {
        if (!leise)
            dialoge_.Information(FragendateiLesefehler(pfad, inhalt));
        return false;
    }
    const Designerdatei datei = DesignerdateiLesen(inhalt.Bytes);
    if (!datei.IstFragendatei) {
        if (!leise)
            dialoge_.Information(QStringLiteral("Die Datei %1 ist keine Fragendatei: die Zeile „[Thema]“ fehlt.\n"
                                                "Sie wurde nicht geöffnet.")
                                     .arg(pfad));
        return false;
    }
    // Everything the file holds, also what the game's loader would stop at: the
    // teacher mends it here, and nothing after a fault is lost.
    for (int n = 1; n <= kFragenKapazitaet; ++n)
        bestand_.Slot(n) = bestand_.LeereFrage;
    // The list counts from 0, the slots from 1: Fragen[0] goes to slot 1. Slots after the last
    // question stay blank from the loop above, so no question of an earlier, longer table remains
    // behind the new ones.
    for (size_t i = 0; i < datei.Fragen.size(); ++i)
        bestand_.Slot(static_cast<int>(i) + 1) = datei.Fragen[i];
    bestand_.Fragenzahl = datei.Fragenzahl;
    bestand_.Thema = datei.Thema;
    bestand_.Autor = datei.Autor;
    bestand_.Fragendatei = pfad;
    ladeZiel_.TitelzeileSetzen(bestand_.Thema);
    ladeZiel_.AutorZeileSetzen(bestand_.Autor);
    form_.E_AutorZeile.Caption = bestand_.Autor;
    form_.E_TitelZeile.Caption = bestand_.Thema;
    form_.FragenZahlAnz.Caption = QString::number(bestand_.Fragenzahl);
    Zustand.FragenNummer = 1;
    // Starts at the first listed fault that belongs to a counted question. With 20 questions and
    // faults at 0, 7 and 9, question 7 is shown; without a usable number it stays at 1.
    for (const Dateimangel& m : datei.Maengel)
        if (m.Frage >= 1 && m.Frage <= bestand_.Fragenzahl) {
            Zustand.FragenNummer = m.Frage;
            break;
        }
    NummernZeigen();
    EditorFuellen(Zustand.FragenNummer);
    form_.UpDown_Fragen_10.Max = bestand_.Fragenzahl;
    // Has to follow the captions set above: it takes title and author from the fields, and earlier
    // it would remember those of the previous file and report a change at once.
    AlsGesichertMerken();
    // Taken from the bytes as read, not from the converted text, because FremdeAenderungKlaeren
    // later compares it with the bytes on disk.
    dateistand_ = Pruefsumme(inhalt.Bytes);
    dateistandPfad_ = pfad;

    // Collects the remarks so that one box shows them together once the table is complete. They
    // appear with leise too, which silences only the two refusals above.
    QStringList hinweise;
    if (!datei.Maengel.empty())
        hinweise << QStringLiteral("Das Spiel lädt diese Datei nicht richtig:") << datei.MaengelZeilen(kGenannteMaengel)
                 << QString()
                 << QStringLiteral("Der Fragendesigner zeigt alles, was die Datei enthält. Bitte die genannten "
                                   "Fragen verbessern und speichern.");
    if (datei.Utf8)
        hinweise << QStringLiteral("Die Datei ist in UTF-8 geschrieben; sie wird beim Speichern als Windows-1252 "
                                   "geschrieben, wie das Spiel sie braucht.");
    if (datei.NurLf)
        hinweise << QStringLiteral("Die Zeilen der Datei enden nur mit LF; beim Speichern enden sie mit CR LF, wie "
                                   "das Spiel sie braucht.");
    if (!hinweise.isEmpty())
        dialoge_.Information(QStringLiteral("%1\n\n").arg(pfad) + hinweise.join(u'\n'));
    return true;
}

void Designer::ffnen1Click()
{
    if (AenderungenSichern())
        OeffnenDialog();
}

void Designer::Importieren1Click()
{
    const auto datei = dialoge_.Oeffnen(Startordner(), form_.OpenDialog1Filter);
    if (!datei)
        return;
    const Dateiinhalt inhalt = DateiLesen(*datei, kFragendateiGrenze);
    if (!inhalt.Ok()) {
        dialoge_.Information(FragendateiLesefehler(*datei, inhalt));
        return;
    }
    // Stores the typed text in its slot before the import works on the table; EditorFuellen below
    // puts another question's text into the fields and the typing would be lost.
    EditorUebernehmen(Zustand.FragenNummer);
    const Importergebnis ergebnis = FragenImportierenBytes(inhalt.Bytes, bestand_);
    if (!ergebnis.Maengel.isEmpty()) {
        dialoge_.Information(QStringLiteral("Die Datei %1 wurde nicht importiert:\n").arg(*datei) +
                             ergebnis.Maengel.join(u'\n'));
        return;
    }
    // A full table does not end the command: the questions that did fit are kept and shown below.
    // Only a count of zero leaves early, without marking the table as changed.
    if (ergebnis.TabelleVoll)
        dialoge_.Information(QStringLiteral("Die Fragentabelle ist voll (%1 Fragen).\n"
                                            "Es wurden %2 Fragen importiert, die weiteren Fragen der Datei nicht.")
                                 .arg(kFragenKapazitaet)
                                 .arg(ergebnis.Importiert));
    else if (ergebnis.Importiert == 0)
        dialoge_.Information(QStringLiteral("Die Datei %1 enthält keine Fragen; es wurde nichts importiert.").arg(*datei));
    if (ergebnis.Importiert == 0)
        return;
    // The path and the checksum stay those of the file being edited, so a later "Speichern" writes
    // the imported questions there and not into the imported file.
    Zustand.TabelleGeaendert = true;
    bestand_.Fragenzahl = ergebnis.Fragenzahl;
    // Shows the last question of the enlarged table; the clamp keeps the number a valid slot.
    Zustand.FragenNummer = std::clamp(ergebnis.Fragenzahl, 1, kFragenKapazitaet);
    EditorFuellen(Zustand.FragenNummer);
    form_.UpDown_Fragen_10.Max = bestand_.Fragenzahl;
}

void Designer::Speichern1Click()
{
    // The fields go into the slot and are then filled again from it. The refill renews the state
    // that FelderGeaendert compares with; without it the fields could still count as edited after
    // a successful save.
    EditorUebernehmen(Zustand.FragenNummer);
    EditorFuellen(Zustand.FragenNummer);
    if (!NichtSpeicherbaresKlaeren())
        return;

    if (!FremdeAenderungKlaeren())
        return;

    // Title and author enter the table only after both questions above were answered with yes, so
    // a refused save leaves the table's own values alone.
    bestand_.Autor = form_.E_AutorZeile.Caption;
    bestand_.Thema = form_.E_TitelZeile.Caption;
    const QByteArray bytes = FragenSchreiben(bestand_);
    // Only the failure to create the file gets the input/output error number; other save errors
    // pass on unchanged.
    try {
        DateiSpeichern(bestand_.Fragendatei, bytes);
    } catch (const SpeicherFehler& fehler) {
        if (fehler.NichtAngelegt())
            throw fehler.MitNummer(kNichtZumSchreibenGeoeffnet);
        throw;
    }
    // Reached only when the file was written. A failed save throws past these lines, so the
    // changes still count as unsaved and the old checksum stays.
    AlsGesichertMerken();
    dateistand_ = Pruefsumme(bytes);
    dateistandPfad_ = bestand_.Fragendatei;
}

bool Designer::FremdeAenderungKlaeren()
{
    // Without a checksum for exactly this path there is nothing to compare, for example after
    // "Speichern unter" or when the file was never read here.
    if (!dateistand_ || dateistandPfad_ != bestand_.Fragendatei)
        return true;
    const Dateiinhalt inhalt = DateiLesen(bestand_.Fragendatei, kFragendateiGrenze);
    // A missing file has no content to lose. A file that exists but cannot be read, or is over the
    // size limit, counts as changed, and the teacher is asked.
    if (inhalt.Status == Lesestatus::Fehlt || (inhalt.Ok() && Pruefsumme(inhalt.Bytes) == *dateistand_))
        return true;
    return dialoge_.Bestaetigen(QStringLiteral("Die Datei %1 wurde seit dem Öffnen von einem anderen Programm "
                                               "geändert.\nSoll sie trotzdem überschrieben werden?")
                                    .arg(bestand_.Fragendatei));
}

void Designer::Speichernunter1Click()
{
    form_.SaveDialog1DefaultExt = QStringLiteral("TXT");
    const auto gewaehlt = dialoge_.Speichern(Startordner(), form_.SaveDialog1Filter, form_.SaveDialog1DefaultExt);
    if (!gewaehlt)
        return;
    // "Erdkunde Kl. 7" has no extension of its own: the open dialogs list only ".txt".
    QString datei = *gewaehlt;
    // The comparison ignores case: "Quiz.TXT" stays as it is, "Erdkunde Kl. 7" becomes "Erdkunde
    // Kl. 7.txt".
    if (!datei.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        datei += QStringLiteral(".txt");
    // Tests the name with its extension added: whoever typed "Quiz" would replace an existing
    // "Quiz.txt", a name that was never entered in the dialog.
    if (QFileInfo::exists(datei) &&
        !dialoge_.Bestaetigen(QStringLiteral("Die Datei %1 gibt es schon.\nSoll sie ersetzt werden?").arg(datei)))
        return;
    // Speichern1Click writes to the path in the table, so the new one must stand there before the
    // call.
    bestand_.Fragendatei = datei;
    // A new file: nothing another program could have changed.
    dateistand_.reset();
    // With the checksum gone, FremdeAenderungKlaeren passes at once, and the teacher is not asked
    // a second time about overwriting.
    Speichern1Click();
    EditorFuellen(Zustand.FragenNummer);
}

}  // namespace quivora
