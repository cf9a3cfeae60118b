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

    // The 23 lines of the help text.
    static QStringList HilfeZeilen();

private:
    Form1Modell& form_;
    Dialoge& dialoge_;
};

}  // namespace quivora
