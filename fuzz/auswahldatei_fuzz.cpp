// Runs the game window's start sequence on arbitrary selection files: the open dialog
// starts in the file's first line exactly as it stands (up to the first CR, LF or byte
// 26 and at most kAuswahlzeileMax bytes, not trimmed; valid UTF-8 with characters beyond
// ASCII read as UTF-8, anything else every byte as one Windows-1252 character, and
// either written back the same), no box is shown, and cancelling the dialog closes the
// window. Without a selection file the dialog starts in the fallback folder.
#include "game/Spiel.h"
#include "questions/Win1252.h"

#include "bench/Testtabelle.h"
#include "fuzz/FuzzHilfen.h"

#include <QTemporaryDir>

#include <algorithm>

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
    while (ende < bytes.size() && ende < kAuswahlzeileMax && bytes[ende] != '\r' && bytes[ende] != '\n' &&
           bytes[ende] != 26)
        ++ende;
    const QByteArray zeile = bytes.left(ende);
    const QString gelesen = Startordner(ordner.path());
    Pruefen(gelesen.size() <= kAuswahlzeileMax, "nie mehr als eine Zeile der Höchstlänge");
    const bool jenseitsAscii =
        std::any_of(zeile.begin(), zeile.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
    QString alsUtf8 = QString::fromUtf8(zeile);
    if (jenseitsAscii && alsUtf8.toUtf8() == zeile) {
        if (alsUtf8.startsWith(QChar(0xFEFF)))
            alsUtf8.remove(0, 1);
        Pruefen(gelesen == alsUtf8, "gültiges UTF-8 mit Sonderzeichen als UTF-8 gelesen");
    } else {
        Pruefen(gelesen.size() == ende, "die erste Zeile, Zeichen für Byte");
        Pruefen(NachWin1252(gelesen) == zeile, "die erste Zeile, wie sie dasteht");
    }
    return 0;
}
