#pragma once

#include "abstimmung/Abstimmung.h"
#include "shell/klassenabstimmung/Abstimmungsserver.h"
#include "game/Einstellungen.h"
#include "game/Form1Modell.h"
#include "game/Spielzustand.h"

#include <QHostAddress>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class QAction;
class QMenu;

namespace quivora {

class Abstimmungsanzeige;
class Abstimmungsdienst;
class Dialoge;
class Form1Fenster;

// The default port of the class vote when the switch A names none.
inline constexpr quint16 kAbstimmungsport = 8080;

// The class vote in the game window: the menu "Klasse", the switch A[port], the server
// while voting is on, and what the game screen shows of it. After every event of the
// game window it compares the game with what the pupils were last told and passes on
// a new question, the 50:50 joker's removals and the reveal. Off, it changes nothing.
class Klassenabstimmung : public QObject {
    Q_OBJECT

public:
    Klassenabstimmung(Form1Fenster& fenster, const Form1Modell& modell, const Spielzustand& zustand,
                      const Einstellungen& einstellungen, Dialoge& dialoge);
    ~Klassenabstimmung() override;

    // The port that the command line asks for with the switch A ("/A", "/A8080"), if any.
    static std::optional<quint16> PortAusParametern(const QStringList& parameter);
    // The computer's IPv4 addresses in the school network: of interfaces that are up,
    // not loopback.
    static QList<QHostAddress> Netzadressen();

    // Starts voting on the port (0: any free one), listening on listen; the address
    // shown is the chosen network address. False, with a box, when it cannot listen.
    // grenzen: the server's limits; a load bench whose pupils all share one loopback
    // address raises those per address.
    bool Starten(quint16 port, const QHostAddress& lauschen = QHostAddress::AnyIPv4, const Servergrenzen& grenzen = {});
    void Beenden();
    bool Laeuft() const;
    QString Adresse() const;
    Abstimmungsdienst* Dienst() const { return dienst_.get(); }
    // What the game screen shows of the vote; it exists only while voting is on.
    Abstimmungsanzeige* Anzeige() const { return anzeige_; }

    // Compares the game with the vote and brings both the vote and the screen in line.
    void Abgleichen();

private:
    void MenueAnlegen();
    void MenueZeichnen();
    void AnzeigeZeichnen();

    Form1Fenster& fenster_;
    const Form1Modell& modell_;
    const Spielzustand& zustand_;
    const Einstellungen& einstellungen_;
    Dialoge& dialoge_;
    std::unique_ptr<Abstimmungsdienst> dienst_;
    Abstimmungsanzeige* anzeige_ = nullptr;
    QMenu* menue_ = nullptr;
    QAction* umschalten_ = nullptr;
    QAction* gross_ = nullptr;
    QMenu* adressen_ = nullptr;
    QHostAddress gewaehlt_;
    quint16 port_ = kAbstimmungsport;

    // What the pupils were last told.
    bool offen_ = false;
    Fragenansicht frage_;
    std::array<bool, 4> entfernt_{};
    qint64 frageNummer_ = 0;
    bool jokerAngezeigt_ = false;
};

}  // namespace quivora
