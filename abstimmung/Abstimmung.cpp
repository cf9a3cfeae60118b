/*
 * Holds one room's vote in memory and answers who voted what and how the votes fall. FrageStellen
 * resets the round under a new question number, Abstimmen then accepts or refuses votes, and
 * Aufdecken or Schliessen ends the round. The votes are one map from device to answer index 0 to
 * 3; counts and shares are computed from it on demand, so there is no separate tally to keep in
 * step. The free functions at the end turn numbers into display text and whole percents.
 */
#include "abstimmung/Abstimmung.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <numeric>

namespace quivora {

namespace {

// An index outside 0 to 3, such as -1 for no answer, becomes JSON null; 2 becomes "C".
QJsonValue Buchstabe(int antwort)
{
    if (antwort < 0 || antwort > 3)
        return QJsonValue::Null;
    return QString(QLatin1Char(static_cast<char>('A' + antwort)));
}

}  // namespace

Abstimmung::Abstimmung(QString raumcode, int geraeteJeAdresse)
    : raumcode_(std::move(raumcode)), geraeteJeAdresse_(geraeteJeAdresse)
{
}

void Abstimmung::FrageStellen(const Fragenansicht& frage)
{
    // The new number makes votes still on their way for the previous question fail with
    // FalscheFrage in Abstimmen.
    ++frage_;
    ansicht_ = frage;
    offen_ = true;
    richtig_ = -1;
    entfernt_ = {};
    stimmen_.clear();
    geraete_.clear();
}

void Abstimmung::AntwortenEntfernen(const std::array<bool, 4>& entfernt)
{
    // Earlier removals stay in force; a call can only add letters.
    for (int i = 0; i < 4; ++i)
        entfernt_[i] = entfernt_[i] || entfernt[i];
    for (auto it = stimmen_.begin(); it != stimmen_.end();) {
        if (entfernt_[it.value()])
            it = stimmen_.erase(it);
        else
            ++it;
    }
}

void Abstimmung::Aufdecken(int richtig)
{
    if (frage_ == 0)
        return;
    offen_ = false;
    // An answer outside 0 to 3 is stored as -1, which leaves anteilRichtig empty and sends
    // "richtig" as null.
    richtig_ = richtig >= 0 && richtig <= 3 ? richtig : -1;
}

void Abstimmung::Schliessen()
{
    offen_ = false;
}

Abstimmung::Ergebnis Abstimmung::Abstimmen(const Nachricht& stimme, const QString& adresse)
{
    if (!RaumPasst(stimme.raum))
        return Ergebnis::FalscherRaum;
    if (stimme.frage != frage_)
        return Ergebnis::FalscheFrage;
    if (!offen_)
        return Ergebnis::Geschlossen;
    // The range test comes first because the answer serves as an index here and in Stand.
    if (stimme.antwort < 0 || stimme.antwort > 3 || entfernt_[stimme.antwort])
        return Ergebnis::Entfernt;
    // This set outlives votes dropped by AntwortenEntfernen, so a device voting again uses no
    // second slot.
    QSet<QString>& vonAdresse = geraete_[adresse];
    if (!vonAdresse.contains(stimme.geraet)) {
        if (vonAdresse.size() >= geraeteJeAdresse_)
            return Ergebnis::ZuVieleGeraete;
        vonAdresse.insert(stimme.geraet);
    }
    const auto alt = stimmen_.find(stimme.geraet);
    if (alt != stimmen_.end()) {
        alt.value() = stimme.antwort;
        return Ergebnis::Geaendert;
    }
    stimmen_.insert(stimme.geraet, stimme.antwort);
    return Ergebnis::Gezaehlt;
}

Zaehlung Abstimmung::Stand() const
{
    Zaehlung stand;
    stand.frage = frage_;
    for (int antwort : stimmen_)
        ++stand.verteilung[antwort];
    stand.stimmen = static_cast<int>(stimmen_.size());
    // Adding half the divisor rounds to the nearest percent: 2 right of 3 give (200 + 1) / 3 = 67.
    if (!offen_ && richtig_ >= 0 && stand.stimmen > 0)
        stand.anteilRichtig = (stand.verteilung[richtig_] * 100 + stand.stimmen / 2) / stand.stimmen;
    return stand;
}

std::optional<int> Abstimmung::StimmeVon(const QString& geraet) const
{
    const auto it = stimmen_.find(geraet);
    if (it == stimmen_.end())
        return std::nullopt;
    return it.value();
}

QByteArray Abstimmung::ZustandFuer(const QString& geraet) const
{
    QJsonArray antworten;
    QJsonArray entfernt;
    for (int i = 0; i < 4; ++i) {
        antworten.append(ansicht_.antworten[i]);
        entfernt.append(entfernt_[i]);
    }
    const Zaehlung stand = Stand();
    QJsonObject objekt{
        {QStringLiteral("typ"), QStringLiteral("frage")},
        {QStringLiteral("frage"), frage_},
        {QStringLiteral("offen"), offen_},
        {QStringLiteral("zeilen"), QJsonArray::fromStringList(ansicht_.zeilen)},
        {QStringLiteral("antworten"), antworten},
        {QStringLiteral("entfernt"), entfernt},
        {QStringLiteral("deine"), Buchstabe(StimmeVon(geraet).value_or(-1))},
        {QStringLiteral("richtig"), offen_ ? QJsonValue::Null : Buchstabe(richtig_)},
        {QStringLiteral("anteil"), stand.anteilRichtig ? QJsonValue(*stand.anteilRichtig) : QJsonValue::Null},
    };
    return QJsonDocument(objekt).toJson(QJsonDocument::Compact);
}

QString StimmenText(int stimmen)
{
    return stimmen == 1 ? QStringLiteral("1 Stimme") : QStringLiteral("%1 Stimmen").arg(stimmen);
}

QString RichtigText(int prozent)
{
    return QStringLiteral("%1 % der Klasse lagen richtig").arg(prozent);
}

std::array<int, 4> Prozente(const std::array<int, 4>& verteilung)
{
    std::array<int, 4> prozente{};
    const int summe = std::accumulate(verteilung.begin(), verteilung.end(), 0);
    if (summe <= 0)
        return prozente;
    std::array<int, 4> rest{};
    int verteilt = 0;
    for (int i = 0; i < 4; ++i) {
        prozente[i] = verteilung[i] * 100 / summe;
        rest[i] = verteilung[i] * 100 % summe;
        verteilt += prozente[i];
    }
    std::array<int, 4> reihenfolge{0, 1, 2, 3};
    // Rounding down loses at most 3 points, which go to the largest remainders; the stable sort
    // favours the earlier letter on a tie. Votes 1, 1, 1, 0 give 33 each with remainder 1, so A
    // gets the missing point: 34, 33, 33, 0.
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](int a, int b) { return rest[a] > rest[b]; });
    for (int i = 0; verteilt < 100; ++i, ++verteilt)
        ++prozente[reihenfolge[i % 4]];
    return prozente;
}

}  // namespace quivora
