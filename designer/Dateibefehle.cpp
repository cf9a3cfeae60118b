// The "Datei" menu: open, import, save and save under a new name.
#include "designer/Designer.h"
#include "designer/Import.h"

#include "dateien/Dateileser.h"
#include "dateien/Dateispeicher.h"
#include "dateien/Fehler.h"
#include "questions/Fragenlader.h"

#include <algorithm>

namespace quivora {
namespace {

// Input/output error number of a question file that cannot be created.
constexpr int kNichtZumSchreibenGeoeffnet = 105;

}  // namespace

bool Designer::OeffnenDialog()
{
    const auto datei = dialoge_.Oeffnen(QString(), form_.OpenDialog1Filter);
    if (!datei)
        return false;
    for (int n = 1; n <= kFragenKapazitaet; ++n)
        bestand_.Slot(n) = bestand_.LeereFrage;
    bestand_.Fragendatei = *datei;
    FragenEinlesen(bestand_.Fragendatei, bestand_, dialoge_, ladeZiel_);
    form_.E_AutorZeile.Caption = bestand_.Autor;
    form_.E_TitelZeile.Caption = bestand_.Thema;
    form_.FragenZahlAnz.Caption = QString::number(bestand_.Fragenzahl);
    Zustand.FragenNummer = 1;
    form_.FragenPointer.Caption = QStringLiteral("1");
    EditorFuellen(1);
    form_.UpDown_Fragen_10.Max = bestand_.Fragenzahl;
    AlsGesichertMerken();
    return true;
}

void Designer::ffnen1Click()
{
    if (AenderungenSichern())
        OeffnenDialog();
}

qint32 Designer::FragenImportieren(const QString& dateiname)
{
    // A file that cannot be read imports nothing, silently; one over the bound says so.
    const Dateiinhalt inhalt = DateiLesen(dateiname, kFragendateiGrenze);
    if (inhalt.Status == Lesestatus::ZuGross)
        dialoge_.Information(FragendateiLesefehler(dateiname, inhalt));
    if (!inhalt.Ok())
        return bestand_.Fragenzahl;
    const Importergebnis ergebnis = FragenImportierenBytes(inhalt.Bytes, bestand_);
    if (ergebnis.TabelleVoll)
        dialoge_.Information(QStringLiteral("Die Fragentabelle ist voll (%1 Fragen).\n"
                                            "Es wurden %2 Fragen importiert, die weiteren Fragen der Datei nicht.")
                                 .arg(kFragenKapazitaet)
                                 .arg(ergebnis.Importiert));
    return ergebnis.Fragenzahl;
}

void Designer::Importieren1Click()
{
    const auto datei = dialoge_.Oeffnen(QString(), form_.OpenDialog1Filter);
    if (!datei)
        return;
    EditorUebernehmen(Zustand.FragenNummer);
    const qint32 n = FragenImportieren(*datei);
    Zustand.TabelleGeaendert = true;
    bestand_.Fragenzahl = n;
    Zustand.FragenNummer = std::clamp(n, 1, kFragenKapazitaet);
    EditorFuellen(Zustand.FragenNummer);
    form_.UpDown_Fragen_10.Max = bestand_.Fragenzahl;
}

void Designer::Speichern1Click()
{
    EditorUebernehmen(Zustand.FragenNummer);
    EditorFuellen(Zustand.FragenNummer);
    if (!NichtSpeicherbaresKlaeren())
        return;

    bestand_.Autor = form_.E_AutorZeile.Caption;
    bestand_.Thema = form_.E_TitelZeile.Caption;
    try {
        DateiSpeichern(bestand_.Fragendatei, FragenSchreiben(bestand_));
    } catch (const SpeicherFehler& fehler) {
        if (fehler.NichtAngelegt())
            throw fehler.MitNummer(kNichtZumSchreibenGeoeffnet);
        throw;
    }
    AlsGesichertMerken();
}

void Designer::Speichernunter1Click()
{
    form_.SaveDialog1DefaultExt = QStringLiteral("TXT");
    const auto datei = dialoge_.Speichern(QString(), form_.SaveDialog1Filter, form_.SaveDialog1DefaultExt);
    if (!datei)
        return;
    bestand_.Fragendatei = *datei;
    Speichern1Click();
    EditorFuellen(Zustand.FragenNummer);
}

}  // namespace quivora
