#pragma once

#include <QString>

namespace quivora {

// The typing limit of the winners list's name field, for typing and pasting alike.
// A change is seen as the text before it (bisher) and the text after it (eingabe, with
// the cursor pos at the end of what was inserted). What was inserted is cut so that the
// text stays within grenze characters (0 = no limit), and characters that the list
// file's Windows-1252 cannot hold are left out. A longer text that was there before is
// kept whole: only what is inserted is cut.
struct Namensgrenze {
    enum class Ergebnis { Angenommen, Abgewiesen };
    Ergebnis ergebnis = Ergebnis::Angenommen;
    bool zeichenWeggelassen = false;  // some inserted characters cannot be stored
};

// Applies the limit to eingabe and pos in place; Abgewiesen when nothing of what was
// inserted may go in and nothing was replaced (the field then keeps its text).
Namensgrenze NamensgrenzeAnwenden(const QString& bisher, QString& eingabe, int& pos, int grenze);

}  // namespace quivora
