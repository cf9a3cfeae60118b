#pragma once

#include "questions/Dialoge.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

namespace quivora::test {

// Scripted dialogs: records every text shown and returns prepared answers.
// Unprepared questions answer "&Nein" / cancel.
class FakeDialoge : public Dialoge {
public:
    struct Eintrag {
        QString Art;  // "Information", "Bestaetigen", "JaNeinAbbrechen", "Fehler", "Oeffnen", "Speichern", "Schrift"
        QString Text;
    };

    void Information(const QString& text) override;
    bool Bestaetigen(const QString& text) override;
    Wahl JaNeinAbbrechen(const QString& text) override;
    void Fehler(const QString& text) override;
    std::optional<QString> Oeffnen(const QString& startordner, const QString& filter) override;
    std::optional<QString> Speichern(const QString& startordner, const QString& filter,
                                     const QString& standardendung) override;
    std::optional<Schrift> SchriftWaehlen(const Schrift& start) override;

    // Texts of all boxes shown (Information, Bestaetigen, JaNeinAbbrechen, Fehler), in order.
    QStringList Texte() const;

    std::vector<Eintrag> Protokoll;
    std::deque<bool> Antworten;                    // for Bestaetigen
    std::deque<Wahl> Wahlen;                       // for JaNeinAbbrechen; none: "Abbrechen"
    std::deque<std::optional<QString>> Dateien;    // for Oeffnen and Speichern
    std::deque<std::optional<Schrift>> Schriften;  // for SchriftWaehlen
    QString LetzterStartordner, LetzterFilter, LetzteStandardendung;
    Schrift LetzteStartschrift;
    // Runs as each dialog is shown, with its entry: to look at the program's state then.
    std::function<void(const Eintrag&)> BeimZeigen;

private:
    void Aufzeichnen(const QString& art, const QString& text);
};

}  // namespace quivora::test
