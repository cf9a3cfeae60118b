// The "Datei" menu: open, import, save and save under a new name.
#include "designer/Designer.h"
#include "designer/Import.h"

#include "questions/Fehler.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace quivora {
namespace {

// Input/output error numbers of a failed save.
constexpr int kNichtZumSchreibenGeoeffnet = 105;
constexpr int kSchreibfehler = 101;
constexpr int kZugriffVerweigert = 5;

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
    QFile datei(dateiname);
    if (!datei.open(QIODevice::ReadOnly))
        return bestand_.Fragenzahl;
    const QByteArray bytes = datei.readAll();
    datei.close();
    const Importergebnis ergebnis = FragenImportierenBytes(bytes, bestand_);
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

    // The new content goes to a temporary file beside the old one, which is
    // replaced only when everything is written: a failed save leaves it whole.
    QSaveFile datei(bestand_.Fragendatei);
    const bool offen = !bestand_.Fragendatei.isEmpty() && datei.open(QIODevice::WriteOnly);
    bestand_.Autor = form_.E_AutorZeile.Caption;
    bestand_.Thema = form_.E_TitelZeile.Caption;
    if (!offen)
        throw EinAusgabeFehler(kNichtZumSchreibenGeoeffnet);
    const QByteArray inhalt = FragenSchreiben(bestand_);
    if (datei.write(inhalt) != inhalt.size()) {
        datei.cancelWriting();
        throw EinAusgabeFehler(kSchreibfehler);
    }
    if (!datei.commit())
        throw EinAusgabeFehler(datei.error() == QFileDevice::RenameError ? kZugriffVerweigert : kSchreibfehler);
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
