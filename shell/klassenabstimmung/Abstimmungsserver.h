#pragma once

#include "abstimmung/Abstimmung.h"

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <chrono>
#include <functional>
#include <memory>

class QTcpSocket;
class QTimer;
class QWebSocket;
class QWebSocketServer;

namespace quivora {

// What one server allows its clients. Every client may be hostile: these bound the
// connections, the time and the bytes that any of them can take.
struct Servergrenzen {
    int verbindungenJeAdresse = 5;
    // Room for a class of 300 devices, with a third more for pages being loaded and
    // phones that reconnect before their old connection has timed out.
    int verbindungenGesamt = 400;
    int geraeteJeAdresse = kGeraeteJeAdresse;
    // A connection that has not become a WebSocket within this time is cut (a page
    // request takes milliseconds; a client sending a byte a second does not finish).
    std::chrono::milliseconds anfragefrist{10000};
    // Bytes a connection may send before it has become a WebSocket.
    qint64 anfrageBytes = 16 * 1024;
    // A WebSocket that sends no message for this long is closed; the page greets
    // every 20 seconds.
    std::chrono::milliseconds ruhezeit{60000};
    // Messages a WebSocket may send in one second; more closes it.
    int nachrichtenJeSekunde = 10;
};

// Accepts TCP connections within the limits and answers their one request: the page
// at /<room code> (also in lower case), the WebSocket at /ws/<room code>, 404 for
// anything else. A connection over a limit is closed at once; one that overstays its
// request time or sends more than a request's bytes is cut. A page request is answered
// and closed; the request's body, if any, is never read.
class Pforte : public QTcpServer {
    Q_OBJECT

public:
    Pforte(const Servergrenzen& grenzen, QString raumcode, QByteArray seite, QWebSocketServer* websockets,
           QObject* eltern);
    int Verbindungen() const { return static_cast<int>(offen_.size()); }

protected:
    void incomingConnection(qintptr deskriptor) override;

private:
    struct Eintrag {
        QString adresse;
        bool aufgewertet = false;
    };
    void Lesen(QTcpSocket* socket);
    void Antworten(QTcpSocket* socket, const QByteArray& status, const QByteArray& art, const QByteArray& inhalt);
    void Entfernen(QTcpSocket* socket);

    const Servergrenzen& grenzen_;
    QString raumcode_;
    QByteArray seite_;
    QWebSocketServer* websockets_;
    QHash<QTcpSocket*, Eintrag> offen_;
    QHash<QString, int> jeAdresse_;
};

// The class vote's server: serves the pupils' page and speaks the vote's WebSocket
// protocol. Lives on a thread of its own; the game
// talks to it only through queued calls, and it reports each change of the count
// through rueckmeldung (called on the server's thread).
class Abstimmungsserver : public QObject {
    Q_OBJECT

public:
    Abstimmungsserver(QString raumcode, Servergrenzen grenzen, std::function<void(const Zaehlung&)> rueckmeldung);
    ~Abstimmungsserver() override;

    // Listens on the address and port (0: any free port); returns the port, or 0 with
    // the reason in fehler.
    quint16 Lauschen(const QHostAddress& adresse, quint16 port, QString& fehler);

    void FrageStellen(const Fragenansicht& frage);
    void AntwortenEntfernen(const std::array<bool, 4>& entfernt);
    void Aufdecken(int richtig);
    void Schliessen();

    int Verbindungen() const { return pforte_->Verbindungen(); }
    int Teilnehmer() const { return static_cast<int>(teilnehmer_.size()); }

private:
    struct Schueler {
        QString adresse;
        QString geraet;  // fixed by the first message
        std::chrono::steady_clock::time_point zuletzt;
        std::chrono::steady_clock::time_point sekunde;
        int nachrichten = 0;
    };
    void WebSocketsAnnehmen();
    void NachrichtEmpfangen(QWebSocket* socket, const QString& text);
    void Abweisen(QWebSocket* socket);
    void AllenSenden();
    void RuhendeSchliessen();
    void Melden();

    QString raumcode_;
    Servergrenzen grenzen_;
    std::function<void(const Zaehlung&)> rueckmeldung_;
    Abstimmung abstimmung_;
    Pforte* pforte_ = nullptr;
    QWebSocketServer* websockets_ = nullptr;
    QHash<QWebSocket*, Schueler> teilnehmer_;
    QTimer* ruhe_ = nullptr;
    QByteArray seite_;
};

}  // namespace quivora
