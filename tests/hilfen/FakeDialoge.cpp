/*
 * Plays the user's part in a test, with no window opened. A call that expects an answer is first
 * logged through Aufzeichnen, then takes the front element of its queue, so answers are used up in
 * the order the test queued them. Oeffnen and Speichern draw from the same queue, Dateien, which
 * therefore has to follow the order in which the program asks for files.
 */
#include "hilfen/FakeDialoge.h"

namespace quivora::test {

void FakeDialoge::Information(const QString& text) { Aufzeichnen(QStringLiteral("Information"), text); }

bool FakeDialoge::Bestaetigen(const QString& text)
{
    // Logging comes before the look at the queue, so a BeimZeigen hook can still queue the answer
    // to this very question.
    Aufzeichnen(QStringLiteral("Bestaetigen"), text);
    if (Antworten.empty())
        return false;
    const bool antwort = Antworten.front();
    Antworten.pop_front();
    return antwort;
}

Dialoge::Wahl FakeDialoge::JaNeinAbbrechen(const QString& text)
{
    Aufzeichnen(QStringLiteral("JaNeinAbbrechen"), text);
    if (Wahlen.empty())
        return Wahl::Abbrechen;
    const Wahl antwort = Wahlen.front();
    Wahlen.pop_front();
    return antwort;
}

void FakeDialoge::Fehler(const QString& text) { Aufzeichnen(QStringLiteral("Fehler"), text); }

std::optional<QString> FakeDialoge::Oeffnen(const QString& startordner, const QString& filter)
{
    Aufzeichnen(QStringLiteral("Oeffnen"), startordner);
    LetzterStartordner = startordner;
    LetzterFilter = filter;
    // A queued std::nullopt is a scripted cancel: with {nullopt, "a.txt"} the first call cancels
    // and the second returns "a.txt".
    if (Dateien.empty())
        return std::nullopt;
    auto datei = Dateien.front();
    Dateien.pop_front();
    return datei;
}

std::optional<QString> FakeDialoge::Speichern(const QString& startordner, const QString& filter,
                                              const QString& standardendung)
{
    Aufzeichnen(QStringLiteral("Speichern"), startordner);
    LetzterStartordner = startordner;
    LetzterFilter = filter;
    LetzteStandardendung = standardendung;
    if (Dateien.empty())
        return std::nullopt;
    auto datei = Dateien.front();
    Dateien.pop_front();
    return datei;
}

std::optional<Schrift> FakeDialoge::SchriftWaehlen(const Schrift& start)
{
    Aufzeichnen(QStringLiteral("Schrift"), start.Name);
    LetzteStartschrift = start;
    if (Schriften.empty())
        return std::nullopt;
    auto schrift = Schriften.front();
    Schriften.pop_front();
    return schrift;
}

void FakeDialoge::Aufzeichnen(const QString& art, const QString& text)
{
    Protokoll.push_back({art, text});
    // The entry is already in Protokoll when the hook runs, so a hook that calls Texte() finds
    // this message included.
    if (BeimZeigen)
        BeimZeigen(Protokoll.back());
}

QStringList FakeDialoge::Texte() const
{
    QStringList texte;
    for (const auto& e : Protokoll)
        if (e.Art == u"Information" || e.Art == u"Bestaetigen" || e.Art == u"JaNeinAbbrechen" ||
            e.Art == u"Fehler")
            texte << e.Text;
    return texte;
}

}  // namespace quivora::test
