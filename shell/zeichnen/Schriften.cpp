#include "shell/zeichnen/Schriften.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <cmath>
#include <iterator>

#ifdef QUIVORA_MIT_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace quivora {
namespace {

// The program's font faces, each with the faces that may draw it, best first: the face
// itself where the system has it (Windows), else a metric-compatible face (Linux), so that
// the fixed layouts keep their widths. The last face is taken when none is installed.
struct Ersatz {
    const char* programm;
    const char* kandidaten[2];
};
constexpr Ersatz kSchriftersatz[] = {
    {"Arial", {"Arial", "Liberation Sans"}},
    // The bitmap face of that name does not scale: Windows' own scalable face of the same
    // design comes first.
    {"MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans"}},
    {"Courier New", {"Courier New", "Liberation Mono"}},
};

// The table's entry for a program face (any case), or none for a face it does not name.
const Ersatz* ErsatzFuer(const QString& programmname)
{
    for (const auto& e : kSchriftersatz)
        if (programmname.compare(QLatin1String(e.programm), Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

bool AufDiesemSystem(const QString& familie)
{
    return QFontDatabase::hasFamily(familie) && QFontDatabase::isSmoothlyScalable(familie);
}

// The faces chosen on this system, in the table's order; asked once, as the installed
// fonts do not change while the program runs.
const QStringList& GewaehlteFamilien()
{
    static const QStringList gewaehlt = [] {
        QStringList liste;
        for (const auto& e : kSchriftersatz)
            liste.append(Schriftfamilie(QString::fromLatin1(e.programm), AufDiesemSystem));
        return liste;
    }();
    return gewaehlt;
}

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
    // Also for the fonts Qt builds itself (menus, dialogs): where a program face is
    // missing, Qt then draws it with the face chosen for it.
    const QStringList& gewaehlt = GewaehlteFamilien();
    for (qsizetype i = 0; i < gewaehlt.size(); ++i)
        if (gewaehlt[i] != QLatin1String(kSchriftersatz[i].programm))
            QFont::insertSubstitution(QString::fromLatin1(kSchriftersatz[i].programm), gewaehlt[i]);
}

int PixelAusPunkten(int punkte) { return static_cast<int>(std::lround(punkte * 96.0 / 72.0)); }

QString Schriftfamilie(const QString& programmname, const std::function<bool(const QString&)>& installiert)
{
    const Ersatz* e = ErsatzFuer(programmname);
    if (!e)
        return programmname;
    for (const char* kandidat : e->kandidaten)
        if (installiert(QString::fromLatin1(kandidat)))
            return QString::fromLatin1(kandidat);
    return QString::fromLatin1(std::end(e->kandidaten)[-1]);
}

QString Schriftfamilie(const QString& programmname)
{
    const Ersatz* e = ErsatzFuer(programmname);
    return e ? GewaehlteFamilien()[e - std::begin(kSchriftersatz)] : programmname;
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
    const QStringList& gewaehlt = GewaehlteFamilien();
    const qsizetype i = gewaehlt.indexOf(s.Name);
    if (i >= 0)
        s.Name = QString::fromLatin1(kSchriftersatz[i].programm);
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
