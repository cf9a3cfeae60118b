#pragma once

#include "game/Form1Modell.h"
#include "questions/Dialoge.h"

#include <QStringList>

namespace quivora {

// The game window's menu commands for help, font and exit, and the "Ende" button.
class Menuebefehle {
public:
    Menuebefehle(Form1Modell& form, Dialoge& dialoge);

    void Hilfe1Click();
    void HilfeMemo1Click();
    void Schriftart1Click();
    void Beende1Click();
    void Button_EndeClick();

    // Where the handbook lies, as the help text names it; set by the program.
    QString Handbuchort = QStringLiteral("handbuch.html");

    // The 23 lines of the help text; line 20 names the handbook at handbuchort.
    static QStringList HilfeZeilen(const QString& handbuchort);

private:
    Form1Modell& form_;
    Dialoge& dialoge_;
};

}  // namespace quivora
