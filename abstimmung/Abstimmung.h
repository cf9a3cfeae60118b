#pragma once

#include "abstimmung/Nachricht.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quivora {

// Devices that may vote on one question from one network address: a class's phones
// each have their own address, so more from one address is one client posing as many.
inline constexpr int kGeraeteJeAdresse = 5;

// The question as the projector shows it, answers in the order of the letters A to D.
struct Fragenansicht {
    QStringList zeilen;               // the question lines shown, empty ones left out
    std::array<QString, 4> antworten;  // A, B, C, D
    bool operator==(const Fragenansicht&) const = default;
};

// What the game screen needs of the vote: the count while voting, the distribution for
// the audience joker, the share right after the reveal.
struct Zaehlung {
    qint64 frage = 0;  // 0: no question has been asked yet
    int stimmen = 0;
    std::array<int, 4> verteilung{};   // votes for A to D
    std::optional<int> anteilRichtig;  // percent, once revealed and when anyone voted
    bool operator==(const Zaehlung&) const = default;
};

// The class vote of one room: one question at a time, one vote per device per question
// (changeable until the reveal), counted per letter. Plain logic: the server feeds it
// the messages it received and sends on what it answers.
class Abstimmung {
public:
    enum class Ergebnis {
        Gezaehlt,       // a first vote of this device on this question
        Geaendert,      // the device changed its vote; the count stays
        FalscherRaum,   // the message names another room
        FalscheFrage,   // the vote is for a question other than the one open
        Geschlossen,    // no question is open (not asked yet, or already revealed)
        Entfernt,       // the answer was removed by the 50:50 joker
        ZuVieleGeraete  // the address has used up its devices for this question
    };

    explicit Abstimmung(QString raumcode, int geraeteJeAdresse = kGeraeteJeAdresse);

    const QString& Raumcode() const { return raumcode_; }
    bool RaumPasst(const QString& raum) const { return raum == raumcode_; }

    // A new question is open: the votes start from nothing, under a new number.
    void FrageStellen(const Fragenansicht& frage);
    // The 50:50 joker removed these letters: votes for them are dropped (their devices
    // may vote again) and no new ones are taken.
    void AntwortenEntfernen(const std::array<bool, 4>& entfernt);
    // The answer was revealed (richtig: 0 to 3, or -1 when unknown): voting closes.
    void Aufdecken(int richtig);
    // No question is open any more (game over, new game) without a reveal.
    void Schliessen();

    // Counts a vote from a device at the address; the message must be a Stimme.
    Ergebnis Abstimmen(const Nachricht& stimme, const QString& adresse);

    bool Offen() const { return offen_; }
    Zaehlung Stand() const;
    std::optional<int> StimmeVon(const QString& geraet) const;

    // The state for one device's page, as one JSON object (texts as JSON strings):
    //   {"typ":"frage","frage":3,"offen":true,"zeilen":[...],"antworten":[4 texts],
    //    "entfernt":[4 bools],"deine":"B"|null,"richtig":"C"|null,"anteil":61|null}
    // Before the first question "frage" is 0 and the texts are empty.
    QByteArray ZustandFuer(const QString& geraet) const;

private:
    QString raumcode_;
    int geraeteJeAdresse_;
    qint64 frage_ = 0;
    Fragenansicht ansicht_;
    bool offen_ = false;
    int richtig_ = -1;
    std::array<bool, 4> entfernt_{};
    QHash<QString, int> stimmen_;             // device token -> letter
    QHash<QString, QSet<QString>> geraete_;  // address -> devices that voted from it
};

// "23 Stimmen" (and "1 Stimme").
QString StimmenText(int stimmen);
// "61 % der Klasse lagen richtig".
QString RichtigText(int prozent);
// The votes as whole percents that add up to 100 (largest remainders first); all 0
// when nobody voted.
std::array<int, 4> Prozente(const std::array<int, 4>& verteilung);

}  // namespace quivora
