#pragma once

#include <QString>
#include <QStringList>

namespace quivora {

// The command-line settings; ParameterAuswerten sets them at every start sequence.
struct Einstellungen {
    bool DateiVorgegeben = false;
    bool FragenzahlZeigen = false;
    bool NaechsteFrageJoker = true;
    bool BestenlistenModus = false;
    qint32 SpieleJeSpieler = 0;
    bool OhneWiederholung = false;
    bool KurzanzeigeAktiv = false;
    qint32 AnzeigeDauer = 0;  // not reset by the evaluation
    bool Vollbild = false;    // V: the game window starts full screen

    bool operator==(const Einstellungen&) const = default;
};

}  // namespace quivora
