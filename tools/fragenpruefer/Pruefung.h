#pragma once

#include "questions/Fragenbestand.h"
#include "questions/Ladeprotokoll.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>

namespace quivora::pruefer {

// Number of ladder steps at which a question is drawn: the amounts held before a
// question, 0 to 500 000 euros.
inline constexpr int kZiehstufen = 15;

// What the game would make of a question file, and what loads silently wrong.
struct Pruefergebnis {
    QString Datei;
    QStringList Meldungen;  // texts of the message boxes, in the order shown
    bool SpielknoepfeVerborgen = false;
    Fragenbestand Bestand;   // the table as the load leaves it
    std::array<int, kZiehstufen> FragenJeStufe{};  // questions that can be drawn at each step
    QStringList Hinweise;
};

// Loads the file as the start sequence of a freshly started game does, without a window.
Pruefergebnis Pruefen(const QString& datei);

// The warnings for teachers: what the loader reads differently from what the file
// seems to say.
QStringList HinweiseErmitteln(QByteArrayView bytes, const LadeProtokoll& protokoll, const Fragenbestand& bestand);

// The report in German for people, or as one JSON object (UTF-8).
QByteArray AlsText(const Pruefergebnis& ergebnis);
QByteArray AlsJson(const Pruefergebnis& ergebnis);

}  // namespace quivora::pruefer
