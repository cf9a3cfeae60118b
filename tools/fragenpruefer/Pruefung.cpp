#include "tools/fragenpruefer/Pruefung.h"

#include "game/Spielzustand.h"
#include "questions/Dialoge.h"
#include "dateien/Fehler.h"
#include "questions/Fragenlader.h"

#include <algorithm>

namespace quivora::pruefer {
namespace {

// Records the message boxes; the loader asks for nothing else.
class AufzeichnendeDialoge : public Dialoge {
public:
    // The list is held by reference, so messages land directly in the result; it must outlive this
    // object.
    explicit AufzeichnendeDialoge(QStringList& meldungen) : meldungen_(meldungen) {}
    void Information(const QString& text) override { meldungen_ << text; }
    bool Bestaetigen(const QString& text) override
    {
        // Every confirmation is recorded and then answered with no.
        meldungen_ << text;
        return false;
    }
    void Fehler(const QString& text) override { meldungen_ << text; }
    std::optional<QString> Oeffnen(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> Speichern(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<Schrift> SchriftWaehlen(const Schrift&) override { return std::nullopt; }

private:
    QStringList& meldungen_;
};

// The game window as far as the loader touches it, on a freshly started program.
class Fensterersatz : public LadeZiel {
public:
    QString Titelzeile() const override { return titel_; }
    void TitelzeileSetzen(const QString& text) override { titel_ = text; }
    void AutorZeileSetzen(const QString&) override {}
    void SpielknoepfeVerbergen() override { Verborgen = true; }
    bool FragenzahlZeigen() const override { return false; }
    void MauszeigerSetzen() override {}

    bool Verborgen = false;

private:
    QString titel_;
};

}  // namespace

Pruefergebnis Pruefen(const QString& datei)
{
    // Read as the game reads it: only a regular file, within the bound.
    const Dateiinhalt inhalt = DateiLesen(datei, kFragendateiGrenze);
    // A failed read becomes nullopt and not an empty array, because an empty file still counts as
    // bytes and takes the other branch in PruefenBytes.
    return PruefenBytes(inhalt.Ok() ? std::optional<QByteArray>(inhalt.Bytes) : std::nullopt, datei);
}

Pruefergebnis PruefenBytes(const std::optional<QByteArray>& bytes, const QString& datei)
{
    Pruefergebnis ergebnis;
    ergebnis.Datei = datei;
    // The load writes straight into the result, so whatever was stored before an exception stays
    // there for the checks below.
    Fragenbestand& bestand = ergebnis.Bestand;
    ProgrammstartZustand(bestand);
    DesignerErstellregel(bestand);
    bestand.Fragenzahl = 0;
    bestand.LeereFrage = LeereFrageBauen();

    AufzeichnendeDialoge dialoge(ergebnis.Meldungen);
    Fensterersatz fenster;
    if (!bytes) {
        FragenEinlesen(datei, bestand, dialoge, fenster);  // shows the game's message for it
    } else {
        LadeProtokoll protokoll;
        std::optional<QString> unlesbar;
        try {
            FragenEinlesenBytes(*bytes, datei, bestand, dialoge, fenster, &protokoll);
        } catch (const KonvertierungsFehler& fehler) {
            dialoge.Fehler(fehler.Text());  // the error box at the event boundary
            // Kept apart from the message so that HinweiseErmitteln can refer to the very text
            // that stopped the load.
            unlesbar = fehler.Wert();
        } catch (const Programmfehler& fehler) {
            dialoge.Fehler(fehler.Text());
        }
        // This assigns the list, while the later hints are appended, so it has to stay ahead of
        // them.
        ergebnis.Hinweise = HinweiseErmitteln(*bytes, protokoll, bestand, unlesbar);
        ergebnis.Bytes = *bytes;
    }
    ergebnis.SpielknoepfeVerborgen = fenster.Verborgen;

    const int bis = std::clamp(bestand.Fragenzahl, 0, kFragenKapazitaet);
    for (int stufe = 0; stufe < kZiehstufen; ++stufe) {
        const qint32 betrag = kGewinnbetraege[static_cast<size_t>(stufe)];
        for (int n = 1; n <= bis; ++n) {
            const Frage& f = bestand.Slot(n);
            // Both ends of the range count, and a question adds to each step it covers: Min 0 and
            // Max 500 count at every step from 0 to 500 euros. ZuordnungBilden applies the same
            // test, so the two must change together.
            if (!f.Benutzt && f.Min <= betrag && f.Max >= betrag)
                ++ergebnis.FragenJeStufe[static_cast<size_t>(stufe)];
        }
    }
    ergebnis.Hinweise << BreitenHinweise(bestand);
    ergebnis.Spiele = SpielbarkeitErmitteln(bestand);
    // Once a message was shown, the playability hints are left out, although Spiele itself is
    // filled either way.
    if (ergebnis.Meldungen.isEmpty())
        ergebnis.Hinweise << SpielbarkeitHinweise(ergebnis.Spiele);
    return ergebnis;
}

}  // namespace quivora::pruefer
