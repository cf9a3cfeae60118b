#include "designer/Import.h"

#include "questions/Fragenlader.h"
#include "questions/Ganzzahl.h"
#include "questions/Textregeln.h"
#include "questions/Win1252.h"

#include <algorithm>
#include <vector>

namespace quivora {
namespace {

constexpr int kWertMax = 200;
constexpr int kZahlMax = 20;

// Lines of the file in reading order; reading past the end gives empty lines.
class Zeilenleser {
public:
    explicit Zeilenleser(QByteArrayView bytes) : zeilen_(ZeilenTeilen(bytes)) {}
    bool Ende() const { return pos_ >= zeilen_.size(); }
    QString Lesen() { return Ende() ? QString() : VonWin1252(zeilen_[pos_++]); }
    // True when no line left holds more than blanks and control characters.
    bool NurNochLeeres() const
    {
        for (size_t i = pos_; i < zeilen_.size(); ++i)
            for (const char c : zeilen_[i])
                if (static_cast<unsigned char>(c) > 32)
                    return false;
        return true;
    }

private:
    std::vector<QByteArrayView> zeilen_;
    size_t pos_ = 0;
};

QString NachGleich(const QString& zeile)
{
    const qsizetype gleich = zeile.indexOf(u'=');
    return gleich < 0 ? zeile : zeile.mid(gleich + 1);
}

QString Schluesselteil(const QString& zeile)
{
    const qsizetype gleich = zeile.indexOf(u'=');
    return gleich < 0 ? QString() : zeile.left(gleich + 1);
}

qint32 Betrag(const QString& zeile, qint32 ohneNull)
{
    if (!zeile.contains(u'0'))
        return ohneNull;
    return StrToInt(Getrimmt(NachGleich(zeile).left(kZahlMax)));
}

void SchluesselSpeichern(const QString& zeile, Frage& frage)
{
    const QString wert = Getrimmt(NachGleich(zeile).left(kWertMax));
    switch (SchluesselErkennen(Schluesselteil(zeile))) {
    case Schluessel::FZ1: frage.FZ1 = Fragezeile(wert); break;
    case Schluessel::FZ2: frage.FZ2 = Fragezeile(wert); break;
    case Schluessel::FZ3: frage.FZ3 = Fragezeile(wert); break;
    case Schluessel::Min: frage.Min = Betrag(zeile, kMinGesperrt); break;
    case Schluessel::Max: frage.Max = Betrag(zeile, 0); break;
    case Schluessel::Antwort_1: frage.Antwort[1] = wert; break;
    case Schluessel::Antwort_2: frage.Antwort[2] = wert; break;
    case Schluessel::Antwort_3: frage.Antwort[3] = wert; break;
    case Schluessel::Antwort_4: frage.Antwort[4] = wert; break;
    case Schluessel::Keiner: break;
    }
}

}  // namespace

Importergebnis FragenImportierenBytes(QByteArrayView bytes, Fragenbestand& bestand)
{
    Zeilenleser leser(bytes);
    QString zeile;
    do
        zeile = leser.Lesen();
    while (!zeile.contains(QStringLiteral("[Thema]")) && !leser.Ende());

    const qsizetype thema = zeile.indexOf(QStringLiteral("[Thema]"));
    if (thema >= 0 && thema < 5) {
        do
            zeile = Getrimmt(leser.Lesen());
        while (!zeile.startsWith(u'[') && !leser.Ende());
    }

    Importergebnis ergebnis;
    qint32 n = std::clamp(bestand.Fragenzahl, 0, kFragenKapazitaet);
    while (!leser.Ende()) {
        if (n >= kFragenKapazitaet) {
            ergebnis.TabelleVoll = !leser.NurNochLeeres();
            break;
        }
        ++n;
        Frage& frage = bestand.AktuelleFrage;
        for (int z = 0; z < 9; ++z)
            SchluesselSpeichern(leser.Lesen(), frage);
        frage.Benutzt = false;
        frage.Nummer = n;
        if (frage.Min == kMinGesperrt)
            frage.Benutzt = true;
        bestand.Slot(n) = frage;
        ++ergebnis.Importiert;
        leser.Lesen();
        leser.Lesen();
    }
    ergebnis.Fragenzahl = ergebnis.Importiert > 0 ? n : bestand.Fragenzahl;
    return ergebnis;
}

}  // namespace quivora
