#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace quivora {

// The winners list: 17 places in memory, place 0 the best; the file holds places 0 to 15.
inline constexpr int kBestenlistenPlaetze = 17;
inline constexpr int kGespeichertePlaetze = 16;
// Columns of an entry: the amount right-aligned in 7, the name right-aligned in 15.
inline constexpr int kBetragBreite = 7;
inline constexpr int kNamenBreite = 15;

// The prompt in the name field; a name equal to it is refused.
inline const QString kNamenAufforderung = QStringLiteral("Gib hier deinen Namen ein!");

// The placeholder of a place (0 to 16): "      0 € ---", places 3 and 16 "      0 €---".
QString Platzhalter(int platz);
// All 17 placeholders, the list at program start.
QStringList BestenlistePlatzhalter();

// The name with spaces put in front up to 15 characters; longer names stay as they are.
QString NamenAuffuellen(const QString& name);

// The entry text: amount right-aligned in 7 columns (wider amounts take what they need),
// " € ", the name (as given, already padded), ": ", the title. Line breaks and the
// end-of-file character in name and title become blanks, so that an entry is always
// one line of the list file.
QString EintragBilden(qint64 betrag, const QString& name, const QString& thema);

// The name as the field holds it with leading and trailing blanks and control
// characters removed; empty when nothing else is left.
QString NameBereinigt(const QString& text);

// The ranking key of an entry in euros, never negative:
// - leading blanks, digits and " € ": the number of those digits (every entry the
//   program writes, also amounts of eight or more digits);
// - otherwise, when the first seven characters are leading blanks and digits only:
//   that number;
// - otherwise (an edited line, an empty place): 0.
qint64 RangSchluessel(const QString& eintrag);

// The place the amount is ranked into: the first place whose key is less than betrag;
// -1 when there is none (a total of 0 is never entered).
int EinfuegePlatz(const QStringList& plaetze, qint64 betrag);

// Puts the entry into place EinfuegePlatz(plaetze, betrag), moving the places below it
// one down; the last place drops off. Returns the place, or -1 when not entered.
// plaetze has 17 places.
int EintragEinreihen(QStringList& plaetze, const QString& eintrag, qint64 betrag);

}  // namespace quivora
