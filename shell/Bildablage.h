#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace quivora {

// A folder of painted pictures kept between starts, so that the game's artwork, which
// costs more to paint than the rest of the start together, is painted once per size and
// then read back. Each file carries the program's identity (the size and date of its
// executable, so that a new build never shows an old picture) and a checksum of its
// pixels: a file that is missing, foreign, truncated, damaged or not a regular file is
// simply not used, and the picture is painted anew. The files are read and written by
// the program's own bounded reader and checked save routine. Safe on any thread: it
// holds nothing but two texts.
class Bildablage {
public:
    // The newest pictures kept; older ones go when a new one is stored.
    static constexpr int kBehalten = 4;

    Bildablage(QString ordner, QByteArray kennung);

    // Reads the picture stored under that name straight into memory of the caller's (a
    // picture's, or a window's backing store): groesse's rows of pixels (RGB32), one after
    // the other. True only when the store holds a whole, undamaged picture of just that size;
    // otherwise the memory holds anything and must be painted.
    bool LadenIn(const QString& name, QSize groesse, uchar* ziel) const;
    // Stores a picture of format RGB32 under that name, whole or not at all; false when
    // the folder cannot take it (the game then simply paints again next time).
    bool Ablegen(const QString& name, const QImage& bild) const;

    // The program's store, when the program has set one up; the tests have none, so they
    // always paint.
    static const Bildablage* Programmweit();
    static void ProgrammweitSetzen(std::unique_ptr<Bildablage> ablage);

private:
    QString Pfad(const QString& name) const;
    void Aufraeumen() const;

    QString ordner_;
    QByteArray kennung_;
};

}  // namespace quivora
