#include "tools/fragenpruefer/Pruefung.h"

#include "game/Spielzustand.h"

#include <algorithm>
#include <functional>
#include <random>

namespace quivora::pruefer {
namespace {

// The swap with the joker "Nächste Frage", which the game offers by default: it draws a
// second question at the step where it is used, and a game may use it at any step. In the
// assignment below it is one more "step" that every question fits.
inline constexpr int kTausch = kZiehstufen;

// Which questions can be drawn at which step: as the draw decides it right after a load.
struct Zuordnung {
    std::vector<int> Fragen;  // slot numbers
    // per step, indexes into Fragen; the last entry (kTausch) holds every question
    std::array<std::vector<int>, kZiehstufen + 1> Passend;
};

Zuordnung ZuordnungBilden(const Fragenbestand& bestand)
{
    Zuordnung z;
    const int bis = std::clamp(bestand.Fragenzahl, 0, kFragenKapazitaet);
    for (int n = 1; n <= bis; ++n) {
        const Frage& f = bestand.Slot(n);
        if (f.Benutzt)
            continue;
        bool irgendwo = false;
        for (int s = 0; s < kZiehstufen; ++s) {
            const qint32 betrag = kGewinnbetraege[static_cast<size_t>(s)];
            if (f.Min <= betrag && betrag <= f.Max) {
                z.Passend[static_cast<size_t>(s)].push_back(static_cast<int>(z.Fragen.size()));
                irgendwo = true;
            }
        }
        if (irgendwo) {
            z.Passend[kTausch].push_back(static_cast<int>(z.Fragen.size()));
            z.Fragen.push_back(n);
        }
    }
    return z;
}

// Assigns questions to steps so that every step gets up to `je` questions and no
// question serves twice (a matching in which each step may take `je` partners).
class Verteilung {
public:
    explicit Verteilung(const Zuordnung& z) : z_(z), stufeVon_(z.Fragen.size(), -1) {}

    // Gives step s one more question, moving others along if needed. False when
    // no assignment can give it one more.
    bool Erweitern(int s)
    {
        besucht_.assign(z_.Fragen.size(), false);
        return Suchen(s);
    }
    int StufeVon(int frage) const { return stufeVon_[static_cast<size_t>(frage)]; }
    const std::vector<bool>& Besucht() const { return besucht_; }

private:
    bool Suchen(int s)
    {
        const auto& passend = z_.Passend[static_cast<size_t>(s)];
        for (int q : passend)
            if (stufeVon_[static_cast<size_t>(q)] < 0) {
                stufeVon_[static_cast<size_t>(q)] = s;
                return true;
            }
        for (int q : passend) {
            if (besucht_[static_cast<size_t>(q)])
                continue;
            besucht_[static_cast<size_t>(q)] = true;
            if (Suchen(stufeVon_[static_cast<size_t>(q)])) {
                stufeVon_[static_cast<size_t>(q)] = s;
                return true;
            }
        }
        return false;
    }

    const Zuordnung& z_;
    std::vector<int> stufeVon_;
    std::vector<bool> besucht_;
};

// Complete games in a row with the game's own draw: uniform among the unused questions
// that fit, none repeated, and in every game one swap at a step drawn at random, until a
// step has none left.
int ZufaelligeSpielreihe(const Zuordnung& z, std::mt19937& zufall)
{
    std::array<std::vector<int>, kZiehstufen> listen;
    std::copy_n(z.Passend.begin(), kZiehstufen, listen.begin());
    std::vector<bool> benutzt(z.Fragen.size(), false);
    const auto ziehen = [&](std::vector<int>& liste) {
        while (!liste.empty()) {
            const size_t k = std::uniform_int_distribution<size_t>(0, liste.size() - 1)(zufall);
            const int q = liste[k];
            liste[k] = liste.back();
            liste.pop_back();
            if (!benutzt[static_cast<size_t>(q)]) {
                benutzt[static_cast<size_t>(q)] = true;
                return true;
            }
        }
        return false;
    };
    for (int spiele = 0;; ++spiele) {
        const int tausch = std::uniform_int_distribution<int>(0, kZiehstufen - 1)(zufall);
        for (int s = 0; s < kZiehstufen; ++s) {
            auto& liste = listen[static_cast<size_t>(s)];
            if (!ziehen(liste) || (s == tausch && !ziehen(liste)))
                return spiele;
        }
    }
}

}  // namespace

Spielbarkeit SpielbarkeitErmitteln(const Fragenbestand& bestand)
{
    const Zuordnung z = ZuordnungBilden(bestand);
    Spielbarkeit ergebnis;

    // One game: a question of its own for each step.
    Verteilung eins(z);
    for (int s = 0; s < kZiehstufen; ++s) {
        if (eins.Erweitern(s))
            continue;
        // The steps reachable from s by moving assigned questions along need together
        // more questions than fit them: that group is what stops every game.
        std::vector<bool> stufen(kZiehstufen, false);
        stufen[static_cast<size_t>(s)] = true;
        for (size_t q = 0; q < z.Fragen.size(); ++q)
            if (eins.Besucht()[q])
                stufen[static_cast<size_t>(eins.StufeVon(static_cast<int>(q)))] = true;
        for (int t = 0; t < kZiehstufen; ++t)
            if (stufen[static_cast<size_t>(t)])
                ergebnis.Engpass.push_back(t);
        std::vector<bool> frage(z.Fragen.size(), false);
        for (int t : ergebnis.Engpass)
            for (int q : z.Passend[static_cast<size_t>(t)])
                frage[static_cast<size_t>(q)] = true;
        for (size_t q = 0; q < z.Fragen.size(); ++q)
            if (frage[q])
                ergebnis.EngpassFragen.push_back(z.Fragen[q]);
        return ergebnis;
    }
    ergebnis.GanzesSpiel = true;

    // The most games if every draw falls well: each step gets one question more per game,
    // and the game's swap one more at whichever step suits.
    Verteilung viele(z);
    int spiele = 0;
    for (bool weiter = true; weiter;) {
        for (int s = 0; s <= kTausch && weiter; ++s)
            weiter = viele.Erweitern(s);
        if (weiter)
            ++spiele;
    }
    ergebnis.HoechstensSpiele = spiele;

    // What the game's random draw gives, over a fixed set of tries so that every run of
    // the checker reports the same.
    std::mt19937 zufall(20261217u);
    std::vector<int> reihen;
    for (int i = 0; i < kSpielreihenVersuche; ++i)
        reihen.push_back(ZufaelligeSpielreihe(z, zufall));
    std::sort(reihen.begin(), reihen.end());
    ergebnis.ZufallMindestens = reihen.front();
    ergebnis.ZufallMeist = reihen[reihen.size() / 2];
    return ergebnis;
}

QStringList SpielbarkeitHinweise(const Spielbarkeit& s)
{
    if (s.GanzesSpiel)
        return {};
    QStringList stufen;
    for (int t : s.Engpass)
        stufen << QStringLiteral("%1. Frage (bei %2)").arg(t + 1).arg(BetragText(kGewinnbetraege[static_cast<size_t>(t)]));
    QString fragen;
    if (s.EngpassFragen.empty())
        fragen = QStringLiteral("passt keine Frage");
    else if (s.EngpassFragen.size() == 1)
        fragen = QStringLiteral("passt zusammen nur die Frage %1").arg(s.EngpassFragen.front());
    else
        fragen = QStringLiteral("passen zusammen nur die %1 Fragen %2")
                     .arg(s.EngpassFragen.size())
                     .arg(Zahlenliste(std::vector<qint32>(s.EngpassFragen.begin(), s.EngpassFragen.end())));
    const QString wo = stufen.size() == 1 ? QStringLiteral("Zur %1 %2").arg(stufen.front(), fragen)
                                          : QStringLiteral("Zu %1 und %2 %3")
                                                .arg(QStringList(stufen.mid(0, stufen.size() - 1)).join(QStringLiteral(", ")),
                                                     stufen.back(), fragen);
    return {QStringLiteral("Kein ganzes Spiel möglich: ein Spiel braucht 15 verschiedene Fragen, eine für jeden Betrag "
                           "von 0 € bis 500.000 €, den die Spielenden vor der Frage halten. %1%2, also endet jedes Spiel "
                           "spätestens dort mit „Keine passenden Fragen mehr.“. Bitte mindestens eine Frage ergänzen, "
                           "deren Bereich (Min bis Max) %3 enthält.")
                .arg(wo,
                     s.EngpassFragen.empty() ? QString()
                                             : QStringLiteral(", und keine Frage wird in einem Spiel zweimal gestellt"),
                     stufen.size() == 1 ? QStringLiteral("diese Stufe") : QStringLiteral("eine dieser Stufen"))};
}

}  // namespace quivora::pruefer
