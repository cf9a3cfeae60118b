#include "tools/fragenpruefer/Textsatz.h"

#include "questions/Textregeln.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextLayout>

namespace quivora::pruefer {
namespace {

struct Rahmen {
    int Breite;
    int Hoehe;
    bool Umbruch;
};

// The labels' sizes on the 800 x 550 game screen.
Rahmen RahmenVon(Textfeld feld)
{
    switch (feld) {
    case Textfeld::Frage: return {555, 54, true};
    case Textfeld::Antwort: return {257, 51, false};
    case Textfeld::AntwortD: return {262, 51, false};
    }
    return {555, 54, true};
}

}  // namespace

Satz TextSetzen(const QString& text, Textfeld feld)
{
    const Rahmen rahmen = RahmenVon(feld);
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPointSize(10);
    schrift.setBold(true);
    const QFontMetricsF mass(schrift);

    Satz satz;
    QString zeilen = text;
    zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& absatz : zeilen.split(u'\n')) {
        if (!rahmen.Umbruch) {
            satz.Zeilen << absatz;
            satz.Abgeschnitten |= mass.horizontalAdvance(absatz) > rahmen.Breite;
            continue;
        }
        QTextLayout layout(absatz, schrift);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
            zeile.setLineWidth(rahmen.Breite);
            satz.Zeilen << Getrimmt(absatz.mid(zeile.textStart(), zeile.textLength()));
            satz.Abgeschnitten |= zeile.naturalTextWidth() > rahmen.Breite;
        }
        layout.endLayout();
        if (absatz.isEmpty())
            satz.Zeilen << QString();
    }
    satz.Abgeschnitten |= satz.Zeilen.size() * mass.lineSpacing() > rahmen.Hoehe + 0.5;
    return satz;
}

}  // namespace quivora::pruefer
