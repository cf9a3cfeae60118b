// Evaluates arbitrary command lines. The input is split at LF into parameters; a NUL
// byte separates the command line under test from a second one that runs first, so
// that the evaluation also meets settings left by another command line. Checked: no
// exception leaves the evaluation, a number that does not convert shows exactly the
// conversion box and gives 0, every setting follows the last switch of its letter
// (switch letters are the ASCII letters only, in either case), and the evaluation
// puts back everything it resets, whatever an earlier evaluation left.
#include "game/Spiel.h"
#include "questions/Ganzzahl.h"
#include "questions/Textregeln.h"

#include "bench/Testtabelle.h"
#include "fuzz/FuzzHilfen.h"

#include <optional>

namespace {

using namespace quivora;
using fuzz::Pruefen;

// Records the error boxes; every other dialog is a fault here.
class Fehlerkasten : public bench::StilleDialoge {
public:
    void Fehler(const QString& text) override { Texte << text; }
    QStringList Texte;
};

// The program state that the evaluation touches. The question table is large and only
// its file name matters here, so each program keeps one table for all inputs.
struct Programm {
    explicit Programm(Fragenbestand& tabelle) : bestand(tabelle)
    {
        bestand.Fragendatei = QStringLiteral("vorher.txt");
        zustand.AnzeigeRestzeit = 7;
    }
    Form1Modell form;
    Fragenbestand& bestand;
    Einstellungen einstellungen;
    Spielzustand zustand;
    Fehlerkasten dialoge;
    fuzz::KeinZufall zufall;
};

QStringList Parameter(const std::string& text)
{
    QStringList liste;
    if (text.empty())
        return liste;
    for (const QByteArray& teil : QByteArray::fromStdString(text).split('\n'))
        liste << QString::fromUtf8(teil);
    return liste;
}

// An optional sign and one or more ASCII digits within the signed 32-bit range.
std::optional<qint32> Dezimal(const QString& text)
{
    qsizetype i = 0;
    const bool minus = text.startsWith(u'-');
    if (minus || text.startsWith(u'+'))
        ++i;
    if (i == text.size())
        return std::nullopt;
    qint64 wert = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        wert = wert * 10 + (c - u'0');
        if (wert > qint64(1) << 32)
            return std::nullopt;
    }
    wert = minus ? -wert : wert;
    if (wert < INT32_MIN || wert > INT32_MAX)
        return std::nullopt;
    return static_cast<qint32>(wert);
}

// What the command line should set, worked out parameter by parameter.
struct Erwartung {
    Einstellungen e;
    QString Fragendatei = QStringLiteral("vorher.txt");
    std::optional<qint32> Dauer;  // set by the last K
    bool Bearbeiten = false;
    QStringList Fehler;

    explicit Erwartung(const QStringList& liste)
    {
        for (const QString& p : liste) {
            if (p.size() < 2)
                continue;
            const QString wert = p.mid(2, 200);
            // The box names the switch on its second line.
            auto zahl = [&](const QString& t, const char* hinweis) {
                const auto z = Dezimal(t);
                if (!z)
                    Fehler << QStringLiteral("'%1' ist kein gültiger Integerwert\n").arg(t) + QString::fromUtf8(hinweis);
                return z.value_or(0);
            };
            switch (p[1].unicode()) {
            case u'b': case u'B':
                e.BestenlistenModus = true;
                if (!Getrimmt(wert).isEmpty())
                    e.SpieleJeSpieler =
                        zahl(Getrimmt(wert), "Schalter B: Anzahl der Spiele je Spieler, zum Beispiel /B3");
                break;
            case u'd': case u'D':
                e.DateiVorgegeben = true;
                Fragendatei = wert;
                break;
            case u'f': case u'F': Bearbeiten = true; break;
            case u'j': case u'J': e.NaechsteFrageJoker = false; break;
            case u'k': case u'K':
                e.KurzanzeigeAktiv = true;
                Dauer = zahl(Getrimmt(wert), "Schalter K: Anzeigedauer in Millisekunden, zum Beispiel /K3000");
                break;
            case u'n': case u'N': e.OhneWiederholung = e.FragenzahlZeigen = true; break;
            case u'r': case u'R': e.FragenzahlZeigen = true; break;
            case u'v': case u'V': e.Vollbild = true; break;
            default: break;
            }
        }
    }
};

void Auswerten(Programm& p, const QStringList& parameter)
{
    Spiel spiel(p.form, p.bestand, p.einstellungen, p.zustand, p.dialoge, p.zufall, parameter);
    try {
        spiel.ParameterAuswerten();
        spiel.SchalterfehlerMelden();
    } catch (...) {
        Pruefen(false, "keine Ausnahme verlässt die Auswertung");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const std::string eingabe(reinterpret_cast<const char*>(daten), groesse);
    const size_t trenner = eingabe.find('\0');
    const QStringList liste = Parameter(eingabe.substr(0, trenner));
    const QStringList vorher = trenner == std::string::npos ? QStringList() : Parameter(eingabe.substr(trenner + 1));
    const Erwartung soll(liste);

    // A freshly started program.
    static Fragenbestand tabelle1, tabelle2;
    Programm frisch(tabelle1);
    Auswerten(frisch, liste);
    Pruefen(frisch.dialoge.Meldungen == 0, "keine Meldung außer dem Umwandlungsfehler");
    Pruefen(frisch.dialoge.Texte == soll.Fehler, "jede nicht umwandelbare Zahl zeigt den Umwandlungsfehler");
    Einstellungen e = soll.e;
    e.AnzeigeDauer = soll.Dauer.value_or(0);
    Pruefen(frisch.einstellungen == e, "Einstellungen folgen dem letzten Schalter jedes Buchstabens");
    Pruefen(Spiel::VollbildVerlangt(liste) == e.Vollbild, "das Vollbild vor dem Start folgt derselben Regel");
    Pruefen(frisch.zustand.AnzeigeRestzeit == soll.Dauer.value_or(7), "K setzt die laufende Anzeigezeit");
    Pruefen(frisch.bestand.Fragendatei == soll.Fragendatei, "D setzt die Fragendatei");
    Pruefen(frisch.form.Fragendateiauswaehlen1.Enabled == !e.DateiVorgegeben, "D sperrt \"Fragendatei öffnen\"");
    Pruefen(frisch.form.Fragendateibearbeiten1.Enabled == soll.Bearbeiten &&
                frisch.form.Fragendateibearbeiten1.Visible == soll.Bearbeiten,
            "F zeigt \"Fragendatei bearbeiten\"");
    Pruefen(frisch.form.Bestenliste2.Visible == e.BestenlistenModus, "B zeigt das Menü Bestenliste");
    Pruefen(frisch.form.Button_Ende.Visible == !e.BestenlistenModus, "B verbirgt \"Ende\"");

    // The same command line after another one: everything the evaluation resets comes
    // out the same; the display time and the file stay from before unless set again.
    Programm wieder(tabelle2);
    Auswerten(wieder, vorher);
    const Einstellungen alt = wieder.einstellungen;
    const QString alteDatei = wieder.bestand.Fragendatei;
    const bool altesEnde = wieder.form.Button_Ende.Visible;
    Auswerten(wieder, liste);
    e.AnzeigeDauer = soll.Dauer.value_or(alt.AnzeigeDauer);
    Pruefen(wieder.einstellungen == e, "die Auswertung setzt zurück, was eine frühere gesetzt hat");
    Pruefen(wieder.bestand.Fragendatei == (e.DateiVorgegeben ? soll.Fragendatei : alteDatei),
            "die Fragendatei bleibt ohne D");
    Pruefen(wieder.form.Fragendateiauswaehlen1.Enabled == frisch.form.Fragendateiauswaehlen1.Enabled &&
                wieder.form.Fragendateibearbeiten1.Enabled == frisch.form.Fragendateibearbeiten1.Enabled &&
                wieder.form.Fragendateibearbeiten1.Visible == frisch.form.Fragendateibearbeiten1.Visible &&
                wieder.form.Bestenliste2.Visible == frisch.form.Bestenliste2.Visible,
            "die Menüs folgen nur der letzten Befehlszeile");
    Pruefen(wieder.form.Button_Ende.Visible == (altesEnde && !e.BestenlistenModus), "\"Ende\" wird nur verborgen");
    return 0;
}
