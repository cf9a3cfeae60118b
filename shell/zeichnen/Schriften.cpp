#include "shell/zeichnen/Schriften.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <cmath>

#ifdef QUIVORA_MIT_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace quivora {
namespace {

// The program's font faces and the metric-compatible faces installed in their place.
// Read both ways: a program face to its substitute, and a substitute back to the
// first program face it stands for.
struct Ersatz {
    const char* programm;
    const char* system;
};
constexpr Ersatz kSchriftersatz[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
};

QFont GrundSchrift(const Schrift& schrift)
{
    QFont f(Schriftfamilie(schrift.Name));
    f.setBold(schrift.Fett);
    f.setItalic(schrift.Kursiv);
    f.setUnderline(schrift.Unterstrichen);
    f.setStrikeOut(schrift.Durchgestrichen);
    return f;
}

}  // namespace

void SchriftenEinlesen()
{
#ifdef QUIVORA_MIT_FONTCONFIG
    FcInit();
#endif
}

void SchriftersatzEinrichten()
{
    for (const auto& e : kSchriftersatz)
        QFont::insertSubstitution(QString::fromLatin1(e.programm), QString::fromLatin1(e.system));
}

int PixelAusPunkten(int punkte) { return static_cast<int>(std::lround(punkte * 96.0 / 72.0)); }

QString Schriftfamilie(const QString& programmname)
{
    for (const auto& e : kSchriftersatz)
        if (programmname.compare(QLatin1String(e.programm), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(e.system);
    return programmname;
}

QFont QtSchrift(const Schrift& schrift)
{
    QFont f = GrundSchrift(schrift);
    f.setPixelSize(std::max(1, PixelAusPunkten(schrift.Groesse)));
    return f;
}

QFont QtSchriftInPunkten(const Schrift& schrift)
{
    QFont f = GrundSchrift(schrift);
    f.setPointSize(std::max(1, schrift.Groesse));
    // The style by the name the font database uses, so that the font dialog preselects
    // it (the dialog would look for the translated name, "Fett", and miss).
    const QString familie = QFontInfo(f).family();
    for (const QString& stil : QFontDatabase::styles(familie)) {
        if (QFontDatabase::bold(familie, stil) == schrift.Fett && QFontDatabase::italic(familie, stil) == schrift.Kursiv) {
            f.setStyleName(stil);
            break;
        }
    }
    return f;
}

Schrift ProgrammSchrift(const QFont& font, Farbe farbe)
{
    Schrift s;
    s.Name = font.family();
    // Back to the program's own face names, so that the logic keeps speaking of them.
    for (const auto& e : kSchriftersatz) {
        if (s.Name == QLatin1String(e.system)) {
            s.Name = QString::fromLatin1(e.programm);
            break;
        }
    }
    if (font.pointSize() > 0)
        s.Groesse = font.pointSize();
    else if (font.pixelSize() > 0)
        s.Groesse = static_cast<int>(std::lround(font.pixelSize() * 72.0 / 96.0));
    s.Fett = font.bold();
    s.Kursiv = font.italic();
    s.Unterstrichen = font.underline();
    s.Durchgestrichen = font.strikeOut();
    s.Farbe_ = farbe;
    return s;
}

QColor QtFarbe(const Farbe& farbe) { return QColor(farbe.r, farbe.g, farbe.b); }

}  // namespace quivora
