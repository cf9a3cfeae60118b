// Runs the game window's start sequence on arbitrary selection files: the open dialog
// starts in the file's first line exactly as it stands (up to the first CR or byte 26,
// not trimmed, every byte read as one Windows-1252 character and written back the
// same), no box is shown, and cancelling the dialog closes the window. Without a
// selection file the dialog starts in the fallback folder.
#include "game/Spiel.h"
#include "questions/Win1252.h"

#include "bench/Testtabelle.h"
#include "fuzz/FuzzHilfen.h"

#include <QTemporaryDir>

namespace {

using namespace quivora;
using fuzz::Pruefen;

// Cancels the open dialog and keeps the folder it was to start in.
class Abbrechen : public bench::StilleDialoge {
public:
    std::optional<QString> Oeffnen(const QString& startordner, const QString&) override
    {
        ++Dialoge;
        Startordner = startordner;
        return std::nullopt;
    }
    int Dialoge = 0;
    QString Startordner;
};

const QString kAusweich = QStringLiteral("/fuzz/ausweichordner");

// The start sequence with its selection file in ordner; returns the dialog's folder.
QString Startordner(const QString& ordner)
{
    static Fragenbestand bestand;
    Form1Modell form;
    Einstellungen einstellungen;
    Spielzustand zustand;
    Abbrechen dialoge;
    fuzz::KeinZufall zufall;
    Spiel spiel(form, bestand, einstellungen, zustand, dialoge, zufall, {});
    spiel.StandardOrdner = kAusweich;
    spiel.Anbindung.WindowsVerzeichnis = [ordner] { return ordner; };
    spiel.FormActivate();
    Pruefen(dialoge.Dialoge == 1 && dialoge.Meldungen == 0, "nur der Öffnen-Dialog erscheint");
    Pruefen(form.SchliessenAngefordert, "Abbrechen schließt das Fenster");
    Pruefen(form.OpenDialog1InitialDir == dialoge.Startordner, "der Dialog startet im gelesenen Ordner");
    return dialoge.Startordner;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static QTemporaryDir ordner;
    static const QString pfad = ordner.filePath(QStringLiteral("DURUDOVU.INI"));
    static const bool ohneDatei = [] {
        Pruefen(Startordner(ordner.path()) == kAusweich, "ohne Auswahldatei der Ausweichordner");
        return true;
    }();
    Q_UNUSED(ohneDatei);

    const QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    fuzz::DateiSchreiben(pfad, bytes, "Auswahldatei geschrieben");

    qsizetype ende = 0;
    while (ende < bytes.size() && bytes[ende] != '\r' && bytes[ende] != 26)
        ++ende;
    const QString gelesen = Startordner(ordner.path());
    Pruefen(gelesen.size() == ende, "die erste Zeile, Zeichen für Byte");
    Pruefen(NachWin1252(gelesen) == bytes.left(ende), "die erste Zeile, wie sie dasteht");
    return 0;
}
