#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QFile;

namespace quivora {

// What reading a file from outside found.
enum class Lesestatus {
    Gelesen,
    Fehlt,       // there is no such file (or its folder cannot be searched)
    KeineDatei,  // a folder, pipe, device or socket: never read
    Unlesbar,    // the file is there, but cannot be opened or read
    ZuGross,     // larger than the bound: nothing is read
};

struct Dateiinhalt {
    Lesestatus Status = Lesestatus::Fehlt;
    QByteArray Bytes;
    int Systemfehler = 0;  // errno of the failing call, 0 when none
    // Set by ZeilenLesen only: lines that were cut to the line length, and whether the
    // file holds more text (not just line ends) after the lines taken.
    int GekuerzteZeilen = 0;
    bool WeitererText = false;
    bool Ok() const { return Status == Lesestatus::Gelesen; }
};

// A regular file opened for reading, by the same rule as DateiLesen: anything that is not
// a regular file is refused before it is opened, so that opening cannot block or disturb a
// device.
class OffeneDatei {
public:
    OffeneDatei() = default;
    ~OffeneDatei();
    OffeneDatei(const OffeneDatei&) = delete;
    OffeneDatei& operator=(const OffeneDatei&) = delete;

    // Gelesen when pfad is a regular file and is now open; else why not, with errno's
    // value in systemfehler where a call failed.
    Lesestatus Oeffnen(const QString& pfad, int& systemfehler);
    // The size the file had when it was opened.
    qint64 Groesse() const { return groesse_; }
    // Reads on from the present position, up to laenge bytes: the count, 0 at the end, -1
    // (errno set) on failure.
    qint64 Lesen(char* ziel, qint64 laenge);

private:
#ifdef QUIVORA_DATEIWEG_QT
    std::unique_ptr<QFile> datei_;
#else
    int fd_ = -1;
#endif
    qint64 groesse_ = 0;
};

// Reads the regular file pfad whole when it holds at most grenze bytes. Anything that is
// not a regular file is refused before it is opened for reading, so a pipe cannot block
// and a device cannot flood memory.
Dateiinhalt DateiLesen(const QString& pfad, qint64 grenze);

// How ZeilenLesen splits lines: always at CR (one LF right after it belongs to the line
// end); with LfAuchAllein also at an LF on its own, for files edited on other systems.
struct Zeilenenden {
    bool LfAuchAllein = false;
};

// Reads the first `zeilen` lines of the regular file pfad as the program splits lines
// (see Zeilenenden; byte 26 ends the file), each cut to `zeilenlaenge` bytes, and
// returns them each followed by CR LF, with the count of cut lines and whether more text
// follows. It looks at no more than grenze bytes of the file: lines beyond them are
// missing. Memory stays within zeilen * (zeilenlaenge + 2) bytes whatever the file holds.
Dateiinhalt ZeilenLesen(const QString& pfad, int zeilen, qsizetype zeilenlaenge, qint64 grenze,
                        Zeilenenden enden = {});

// The second line of a message about a file that could not be read, saying why in
// plain words; empty when the file is simply not there.
QString LesefehlerGrund(const Dateiinhalt& inhalt);

// A file that could not be read in the words every tool uses: the standard German text
// of the input/output error (as for a failed save, "Datei nicht gefunden.",
// "Dateizugriff verweigert." …), followed by LesefehlerGrund where it says more.
QString Lesefehlertext(const Dateiinhalt& inhalt);

}  // namespace quivora
