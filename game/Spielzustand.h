#pragma once

#include "questions/Gewinnleiter.h"

#include <QtGlobal>

#include <array>

namespace quivora {

inline constexpr std::array<qint32, kStufen> kZeigerPositionen = {
    431, 406, 381, 356, 330, 305, 280, 254, 229, 203, 178, 153, 128, 102, 76, 51};

// The game's program-wide variables. At program start everything is 0 or false.
struct Spielzustand {
    quint8 Gewinnstufe = 0;
    qint32 AktuellerGewinn = 0;
    // The player's running total; wider than 32 bits so that many games never wrap.
    qint64 Gesamtgewinn = 0;
    qint32 RestSpiele = 0;
    bool FrageErledigt = false;
    bool GewinnMitgenommen = false;
    qint32 GewaehlteAntwort = 0;
    qint32 RichtigeAntwort = 0;
    qint32 ZielPosition = 0;
    qint32 AnzeigeRestzeit = 0;
    bool Joker50Benutzt = false;
    bool JokerTelBenutzt = false;
    bool JokerPubBenutzt = false;
    // Filled by the reset from the constants above.
    std::array<qint32, kStufen> Gewinnbetraege{};
    std::array<qint32, kStufen> ZeigerPositionen{};
};

}  // namespace quivora
