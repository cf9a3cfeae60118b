#include "game/Ereignisrand.h"

#include "dateien/Fehler.h"

#include <exception>

namespace quivora {

void AmEreignisrand(Dialoge& dialoge, const std::function<void()>& handler,
                    const std::function<void()>& vorDerMeldung)
{
    QString meldung;
    try {
        handler();
        return;
    } catch (const Programmfehler& fehler) {
        meldung = fehler.Text();
    } catch (const std::exception& fehler) {
        // Not expected; shown like a stopped command rather than ending the program.
        meldung = QString::fromLocal8Bit(fehler.what());
    }
    if (vorDerMeldung)
        vorDerMeldung();
    dialoge.Fehler(meldung);
}

}  // namespace quivora
