#pragma once

#include "abstimmung/Abstimmung.h"
#include "shell/klassenabstimmung/QrCode.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace quivora {

struct Massstab;

// What the game screen shows of the class vote, drawn over the game screen at its
// scale (vector drawing, sharp at any size), never taking a mouse press: the QR code
// with the address in a corner (or large, on request), the live count, the class's
// distribution for the audience joker and the share of the class that was right.
class Abstimmungsanzeige : public QWidget {
    Q_OBJECT

public:
    // abbildung: how the game's 800 x 550 model pixels stand on the widget.
    Abstimmungsanzeige(std::function<Massstab()> abbildung, QWidget* eltern);

    struct Inhalt {
        bool aktiv = false;
        QString adresse;
        QrCode qr;
        bool gross = false;
        std::optional<int> stimmen;                   // shown while a question is open
        std::optional<std::array<int, 4>> verteilung;  // the audience joker's chart
        std::optional<int> anteilRichtig;             // after the reveal
    };
    void Setzen(Inhalt inhalt);
    const Inhalt& Stand() const { return inhalt_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    std::function<Massstab()> abbildung_;
    Inhalt inhalt_;
};

}  // namespace quivora
