// The start sequence: command line, selection file and loading a question file.
#include "game/Spiel.h"

#include "dateien/Dateileser.h"
#include "dateien/Fehler.h"
#include "questions/Ganzzahl.h"
#include "questions/Textregeln.h"
#include "questions/Win1252.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStandardPaths>

#include <algorithm>

namespace quivora {
namespace {

constexpr int kParameterMax = 240;  // characters kept after the leading one
constexpr int kSchalterwertMax = 200;
// The second line of the box for a switch number that does not convert.
const QString kHinweisB = QStringLiteral("Schalter B: Anzahl der Spiele je Spieler, zum Beispiel /B3");
const QString kHinweisK = QStringLiteral("Schalter K: Anzeigedauer in Millisekunden, zum Beispiel /K3000");

// The open dialog's folder when no selection file names one: on Windows the school's
// folder "C:\QVR" where it exists, else (and elsewhere) the bundled question files, not
// whatever folder the program happened to be started in.
QString Ausweichordner(const QString& standardOrdner)
{
#ifdef Q_OS_WIN
    const QString schulordner = QStringLiteral("C:\\QVR");
    if (QFileInfo(schulordner).isDir())
        return schulordner;
#endif
    return standardOrdner;
}

// The letter of a switch, upper-cased, or 0 for a parameter that is none: the first
// character is dropped whatever it is ("/" and "-" are usual).
char16_t Schalterbuchstabe(const QString& parameter)
{
    // The size test guards the index: a lone "/" gives 0, which matches no switch. Only the second
    // character counts, so "/v" and "-Vollbild" both give V.
    return parameter.size() < 2 ? 0 : parameter[1].toUpper().unicode();
}

}  // namespace

bool Spiel::VollbildVerlangt(const QStringList& parameter)
{
    return std::any_of(parameter.begin(), parameter.end(),
                       [](const QString& p) { return Schalterbuchstabe(p) == u'V'; });
}

void Spiel::FormActivate()
{
    // Must come first: it resets the settings, fills the list of switch errors and may set
    // DateiVorgegeben and the file name, all used further down.
    ParameterAuswerten();
    SitzungBeginnen();
    // Over the window as it is set up for play, not over its creation state.
    SchalterfehlerMelden();
    form_.OpenDialog1InitialDir = AuswahlordnerLesen();

    // With switch D the name is already in bestand_, so no dialog appears.
    if (einstellungen_.DateiVorgegeben) {
        FragendateiLaden();
        return;
    }
    const auto datei = dialoge_.Oeffnen(form_.OpenDialog1InitialDir, form_.OpenDialog1Filter);
    if (!datei) {
        // Cancelling the dialog asks for the whole window to close, also when the sequence was
        // started again from the menu.
        form_.SchliessenAngefordert = true;
        return;
    }
    bestand_.Fragendatei = *datei;
    FragendateiLaden();
}

void Spiel::FragendateiLaden()
{
    const QString& datei = bestand_.Fragendatei;
    const Dateiinhalt inhalt = DateiLesen(datei, kFragendateiGrenze);
    // Returns before the loader is called, so after a failed read the user sees only this message.
    if (!inhalt.Ok()) {
        dialoge_.Information(FragendateiLesefehler(datei, inhalt));
        return;
    }
    // Either sign is enough for a table: the ending .csv in any case, or content that IstTabelle
    // recognises under another name. Everything else goes to the loader unchanged.
    if (!datei.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) && !IstTabelle(inhalt.Bytes)) {
        FragenEinlesenBytes(inhalt.Bytes, datei, bestand_, dialoge_, *this);
        return;
    }
    // A table: its rows become a question file in memory, loaded as any other. Rows that
    // cannot be converted are named in one box, and the rest is played.
    const CsvEinlesung tabelle =
        CsvEinlesen(inhalt.Bytes, QString(), Speicherbar(QFileInfo(datei).completeBaseName()), Anbindung.Fragetextumbruch);
    // A table without a usable row never reaches the loader; the box below then says that it gives
    // no question.
    if (!tabelle.Fragen.empty())
        FragenEinlesenBytes(CsvAlsFragendatei(tabelle), datei, bestand_, dialoge_, *this);
    if (!tabelle.Fehler.isEmpty()) {
        constexpr qsizetype kZeilenImKasten = 12;
        QString text = tabelle.Fragen.empty()
                           ? QStringLiteral("Die Tabelle\n%1\nergibt keine Frage:").arg(datei)
                           : QStringLiteral("Aus der Tabelle\n%1\nlassen sich diese Zeilen nicht in Fragen umwandeln; "
                                            "gespielt wird mit %2:")
                                 .arg(datei, FragenzahlText(static_cast<int>(tabelle.Fragen.size())));
        // The box stays at a readable height: of 15 messages, 12 are listed and the last line
        // speaks of 3 more.
        for (const QString& fehler : tabelle.Fehler.mid(0, kZeilenImKasten))
            text += QStringLiteral("\n– ") + fehler;
        if (tabelle.Fehler.size() > kZeilenImKasten)
            text += QStringLiteral("\n– … und %1 weitere Meldungen.").arg(tabelle.Fehler.size() - kZeilenImKasten);
        dialoge_.Information(text);
    }
}

qint32 Spiel::SchalterZahl(const QString& wert, const QString& hinweis)
{
    try {
        return StrToInt(Getrimmt(wert));
    } catch (const KonvertierungsFehler& fehler) {
        // Stored rather than shown at once, because evaluation runs before the window is set up;
        // FormActivate shows the boxes afterwards.
        schalterfehler_ << fehler.Text() + u'\n' + hinweis;
        return 0;
    }
}

void Spiel::SchalterfehlerMelden()
{
    if (!schalterfehlerGemeldet_) {
        for (const QString& text : std::as_const(schalterfehler_))
            dialoge_.Fehler(text);
    }
    // Set even when there was nothing to show. Later evaluations fill the list again from the same
    // command line, and it is then emptied without boxes.
    schalterfehlerGemeldet_ = true;
    schalterfehler_.clear();
}

void Spiel::ParameterAuswerten()
{
    // The menu command runs this again through FormActivate, so the switch settings return to
    // their defaults before the parameters are applied.
    einstellungen_.DateiVorgegeben = false;
    einstellungen_.FragenzahlZeigen = false;
    einstellungen_.NaechsteFrageJoker = true;
    einstellungen_.BestenlistenModus = false;
    einstellungen_.SpieleJeSpieler = 0;
    einstellungen_.OhneWiederholung = false;
    einstellungen_.KurzanzeigeAktiv = false;
    einstellungen_.Vollbild = false;
    form_.Fragendateiauswaehlen1.Enabled = true;
    form_.Fragendateibearbeiten1.Enabled = false;
    form_.Fragendateibearbeiten1.Visible = false;
    form_.Bestenliste2.Visible = false;
    schalterfehler_.clear();

    for (const QString& parameter : parameter_) {
        // Drops the leading sign. "/K3000" gives rest "K3000" and below wert "3000"; a parameter
        // of one character leaves nothing and is skipped.
        const QString rest = parameter.mid(1, kParameterMax);
        if (rest.isEmpty())
            continue;
        const QString wert = rest.mid(1, kSchalterwertMax);
        switch (Schalterbuchstabe(parameter)) {
        case u'B':
            // "/B" without a number is allowed: the count stays 0 and no error is recorded.
            if (!Getrimmt(wert).isEmpty())
                einstellungen_.SpieleJeSpieler = SchalterZahl(wert, kHinweisB);
            einstellungen_.BestenlistenModus = true;
            form_.Bestenliste2.Visible = true;
            form_.Button_Ende.Hide();
            // Calling an empty std::function would throw, so each optional connection is tested
            // first.
            if (Anbindung.BestenlisteLaden)
                Anbindung.BestenlisteLaden();
            break;
        case u'D':
            einstellungen_.DateiVorgegeben = true;
            // The name is taken untrimmed, so blanks in it are kept.
            bestand_.Fragendatei = wert;
            form_.Fragendateiauswaehlen1.Enabled = false;
            break;
        case u'F':
            form_.Fragendateibearbeiten1.Enabled = true;
            form_.Fragendateibearbeiten1.Visible = true;
            break;
        case u'J':
            einstellungen_.NaechsteFrageJoker = false;
            form_.Click_Jo_Pub.Hint = QStringLiteral("Publikumsjoker");
            break;
        case u'K':
            einstellungen_.KurzanzeigeAktiv = true;
            einstellungen_.AnzeigeDauer = SchalterZahl(wert, kHinweisK);
            // The countdown starts at the full duration just read.
            zustand_.AnzeigeRestzeit = einstellungen_.AnzeigeDauer;
            break;
        case u'N':
            einstellungen_.OhneWiederholung = true;
            // N includes the effect of R.
            einstellungen_.FragenzahlZeigen = true;
            break;
        case u'R':
            einstellungen_.FragenzahlZeigen = true;
            break;
        case u'V':
            einstellungen_.Vollbild = true;
            break;
        // Unknown letters are ignored without a message.
        default:
            break;
        }
    }
}

QString Spiel::WindowsVerzeichnis() const
{
    QString ordner;
    if (Anbindung.WindowsVerzeichnis) {
        ordner = Anbindung.WindowsVerzeichnis();
    } else {
        ordner = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        // Only the default folder is created here; one supplied by the connection is used as it
        // comes.
        if (!ordner.isEmpty() && !QDir().mkpath(ordner))
            ordner.clear();
    }
    // A path of 143 characters still passes, one of 144 gives an empty text.
    if (ordner.size() >= kWindowsVerzeichnisPuffer)
        return {};
    return ordner;
}

QString Spiel::WindowsDatei(const QString& name) const
{
    const QString ordner = WindowsVerzeichnis();
    if (ordner.isEmpty())
        return {};
    return ordner + u'/' + name;
}

QString Spiel::AuswahlordnerLesen() const
{
    // WindowsDatei is asked only when no connection supplies the path.
    const QString pfad = Anbindung.Auswahldatei ? Anbindung.Auswahldatei() : WindowsDatei(QStringLiteral("DURUDOVU.INI"));
    const Dateiinhalt inhalt = ZeilenLesen(pfad, 1, kAuswahlzeileMax, kAuswahlzeileMax + 1);
    if (!inhalt.Ok())
        return Ausweichordner(StandardOrdner);
    return AuswahlzeileDekodieren(inhalt.Bytes);
}

QString AuswahlzeileDekodieren(QByteArrayView bytes)
{
    qsizetype ende = 0;
    // The size is tested before the byte is read, so a line without an end mark is taken whole.
    // From "D:\Fragen" followed by CR LF, 9 bytes remain.
    while (ende < bytes.size() && bytes[ende] != '\r' && bytes[ende] != '\n' && bytes[ende] != 26)
        ++ende;
    const QByteArrayView zeile = bytes.first(ende);
    // The cast matters where char is signed: there byte 0xE4 is negative and would never reach
    // 0x80. Pure ASCII skips the UTF-8 attempt, since both encodings read it alike.
    if (std::any_of(zeile.begin(), zeile.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; })) {
        // Stateless makes a sequence cut off at the end an error instead of a wait for more bytes.
        // The other flag keeps a leading mark as a character, which is removed below.
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        // decode does its work only on conversion to QString, so hasError has a meaning only after
        // this assignment.
        QString text = utf8.decode(zeile);
        if (!utf8.hasError()) {
            if (text.startsWith(QChar(0xFEFF)))  // the mark some editors put first
                text.remove(0, 1);
            return text;
        }
    }
    // Reached for ASCII and for invalid UTF-8: a single byte 0xFC becomes "ü" here, while the pair
    // C3 BC was already decoded to "ü" above.
    return VonWin1252(zeile);
}

void Spiel::Fragendateiauswaehlen1Click()
{
    // Asked before anything is reset, so a refusal leaves the running game untouched.
    if (Anbindung.VorDemNeuladen && !Anbindung.VorDemNeuladen())
        return;
    FormActivate();
}

void Spiel::Fragendateibearbeiten1Click()
{
    // The game window is marked hidden before the designer opens, and this stays so even without a
    // connected designer.
    form_.FensterSichtbar = false;
    if (Anbindung.DesignerOeffnen)
        Anbindung.DesignerOeffnen();
}

}  // namespace quivora
