/*
 * Serves a class vote over one TCP port. Pforte admits each connection, peeks at its HTTP request
 * head and either answers it and closes, or hands the untouched socket to a QWebSocketServer that
 * never listens itself. Abstimmungsserver takes the finished WebSockets from there, ties each to
 * one device token and passes its votes to abstimmung_. Changes of the question go the other way:
 * into abstimmung_ first, then to the pupils, then to the callback. Lauschen has to run before
 * Verbindungen is asked, since it creates Pforte.
 */
#include "shell/klassenabstimmung/Abstimmungsserver.h"

#include <QFile>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

namespace quivora {

using Uhr = std::chrono::steady_clock;

// The limits are held by reference, so the caller's Servergrenzen must outlive the handling of
// connections; Abstimmungsserver passes its own member.
Pforte::Pforte(const Servergrenzen& grenzen, QString raumcode, QByteArray seite, QWebSocketServer* websockets,
               QObject* eltern)
    : QTcpServer(eltern),
      grenzen_(grenzen),
      raumcode_(std::move(raumcode)),
      seite_(std::move(seite)),
      websockets_(websockets)
{
}

void Pforte::incomingConnection(qintptr deskriptor)
{
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(deskriptor)) {
        delete socket;
        return;
    }
    const QString adresse = socket->peerAddress().toString();
    // Checked before the new socket is entered: with a limit of 5 per address the sixth connection
    // is dropped. value() yields 0 for an unknown address without adding an entry.
    if (offen_.size() >= grenzen_.verbindungenGesamt || jeAdresse_.value(adresse) >= grenzen_.verbindungenJeAdresse) {
        socket->abort();
        delete socket;
        return;
    }
    // offen_ and jeAdresse_ change together, here and in Entfernen, so the counts per address
    // always add up to the size of offen_.
    offen_.insert(socket, {adresse, false});
    ++jeAdresse_[adresse];
    // The request stays in the socket's buffer (it is only peeked at), so that a
    // WebSocket handshake reaches the WebSocket server whole; the buffer is bounded.
    socket->setReadBufferSize(grenzen_.anfrageBytes + 1);
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] {
        // A socket handed to the WebSocket server belongs to its WebSocket from then on.
        const auto it = offen_.constFind(socket);
        if (it != offen_.cend() && !it->aufgewertet)
            socket->deleteLater();
        // Comes after the check above, because it erases the entry that the check reads.
        Entfernen(socket);
    });
    // Covers a socket deleted without a disconnected signal. Only the pointer's value is used, as
    // a key, because the socket part of the object is already gone; a second call finds no entry
    // and does nothing.
    connect(socket, &QObject::destroyed, this, [this, socket] { Entfernen(socket); });
    connect(socket, &QIODevice::readyRead, this, [this, socket] { Lesen(socket); });
    // With the socket as context the timer dies with it. It also bounds a client that is slow to
    // fetch its answer, since an answered socket keeps its entry, not upgraded, until it
    // disconnects.
    QTimer::singleShot(grenzen_.anfragefrist, socket, [this, socket] {
        const auto it = offen_.constFind(socket);
        if (it != offen_.cend() && !it->aufgewertet)
            socket->abort();
    });
}

void Pforte::Lesen(QTcpSocket* socket)
{
    const auto it = offen_.find(socket);
    if (it == offen_.end() || it->aufgewertet)
        return;
    // Runs again from the first byte on each readyRead, as a head may arrive in pieces. The one
    // byte beyond the limit tells a full request from an oversized one: 16384 bytes without a
    // blank line still wait, 16385 are cut.
    const QByteArray anfang = socket->peek(grenzen_.anfrageBytes + 1);
    const qsizetype kopfende = anfang.indexOf("\r\n\r\n");
    if (kopfende < 0) {
        if (anfang.size() > grenzen_.anfrageBytes)
            socket->abort();
        return;
    }
    const QByteArray kopf = anfang.left(kopfende);
    const QList<QByteArray> zeile = kopf.left(kopf.indexOf("\r\n") < 0 ? kopf.size() : kopf.indexOf("\r\n")).split(' ');
    // Split at single spaces, "GET /x HTTP/1.1" gives three parts; a doubled space gives an empty
    // fourth and ends in 400.
    if (zeile.size() != 3 || zeile[0] != "GET" || !zeile[2].startsWith("HTTP/1.")) {
        Antworten(socket, "400 Bad Request", "text/plain; charset=utf-8", "Ungültige Anfrage\n");
        return;
    }
    QByteArray pfad = zeile[1];
    if (const qsizetype frage = pfad.indexOf('?'); frage >= 0)
        pfad.truncate(frage);
    const QByteArray code = raumcode_.toLatin1();
    // The leading line break in the search makes the match start at a header line, not inside
    // another header's value. Without this header the WebSocket path falls through to 404.
    if (pfad == "/ws/" + code && kopf.toLower().contains("\r\nupgrade: websocket")) {
        // Set before the handover, so that the timer and the disconnected handler leave the socket
        // to its new owner. The entry itself stays, so an upgraded connection still counts towards
        // both limits.
        it->aufgewertet = true;
        disconnect(socket, &QIODevice::readyRead, this, nullptr);
        // 0 lifts the bound; from here the message sizes set in WebSocketsAnnehmen limit the
        // client.
        socket->setReadBufferSize(0);
        websockets_->handleConnection(socket);
        return;
    }
    if (pfad == "/" + code || pfad == "/" + code + "/" || pfad == "/" + code.toLower() || pfad == "/" + code.toLower() + "/")
        Antworten(socket, "200 OK", "text/html; charset=utf-8", seite_);
    else
        Antworten(socket, "404 Not Found", "text/plain; charset=utf-8", "Nicht gefunden\n");
}

void Pforte::Antworten(QTcpSocket* socket, const QByteArray& status, const QByteArray& art, const QByteArray& inhalt)
{
    // Bytes that arrive after the request must not set off a second answer.
    disconnect(socket, &QIODevice::readyRead, this, nullptr);
    QByteArray antwort = "HTTP/1.1 " + status + "\r\n";
    antwort += "Content-Type: " + art + "\r\n";
    antwort += "Content-Length: " + QByteArray::number(inhalt.size()) + "\r\n";
    // The page needs nothing from elsewhere: its own inline style and script, and a
    // WebSocket back to this server.
    antwort += "Content-Security-Policy: default-src 'none'; style-src 'unsafe-inline'; script-src 'unsafe-inline'; "
               "connect-src 'self' ws:; img-src data:; base-uri 'none'; form-action 'none'; "
               "frame-ancestors 'none'\r\n";
    antwort += "X-Content-Type-Options: nosniff\r\n";
    antwort += "Referrer-Policy: no-referrer\r\n";
    antwort += "Cache-Control: no-store\r\n";
    antwort += "Connection: close\r\n\r\n";
    antwort += inhalt;
    socket->write(antwort);
    // Unlike abort, this sends the pending bytes before closing; the disconnected handler then
    // frees the socket and its place in the counts.
    socket->disconnectFromHost();
}

void Pforte::Entfernen(QTcpSocket* socket)
{
    const auto it = offen_.find(socket);
    if (it == offen_.end())
        return;
    // An address leaves the table with its last connection, so the table doesn't grow with every
    // address ever seen. The entry is still needed here and is erased only afterwards.
    if (--jeAdresse_[it->adresse] <= 0)
        jeAdresse_.remove(it->adresse);
    offen_.erase(it);
}

// abstimmung_ is built from the members, not the parameters: raumcode has been moved from by then.
// This relies on raumcode_ and grenzen_ being declared before it.
Abstimmungsserver::Abstimmungsserver(QString raumcode, Servergrenzen grenzen,
                                     std::function<void(const Zaehlung&)> rueckmeldung)
    : raumcode_(std::move(raumcode)),
      grenzen_(grenzen),
      rueckmeldung_(std::move(rueckmeldung)),
      abstimmung_(raumcode_, grenzen_.geraeteJeAdresse)
{
    QFile seite(QStringLiteral(":/klassenabstimmung/abstimmung.html"));
    if (seite.open(QIODevice::ReadOnly))
        seite_ = seite.readAll();
}

Abstimmungsserver::~Abstimmungsserver()
{
    // The sockets go before the servers that handed them out.
    for (QWebSocket* socket : teilnehmer_.keys())
        delete socket;
    // The loop above runs over a copy of the keys, so a disconnected handler may remove entries
    // while sockets are being deleted.
    teilnehmer_.clear();
}

quint16 Abstimmungsserver::Lauschen(const QHostAddress& adresse, quint16 port, QString& fehler)
{
    websockets_ = new QWebSocketServer(QStringLiteral("Quivora"), QWebSocketServer::NonSecureMode, this);
    // Qt's default of 30 would turn clients away when a whole class connects at once.
    websockets_->setMaxPendingConnections(grenzen_.verbindungenGesamt);
    connect(websockets_, &QWebSocketServer::newConnection, this, &Abstimmungsserver::WebSocketsAnnehmen);
    pforte_ = new Pforte(grenzen_, raumcode_, seite_, websockets_, this);
    if (!pforte_->listen(adresse, port)) {
        fehler = pforte_->errorString();
        return 0;
    }
    ruhe_ = new QTimer(this);
    // A quarter of the idle time keeps the overrun small: with 60 s the check runs every 15 s, so
    // a silent client is closed after 60 to 75 s. The 10 ms floor keeps very short idle times from
    // making the timer spin.
    ruhe_->setInterval(std::max<std::chrono::milliseconds>(grenzen_.ruhezeit / 4, std::chrono::milliseconds(10)));
    connect(ruhe_, &QTimer::timeout, this, &Abstimmungsserver::RuhendeSchliessen);
    ruhe_->start();
    return pforte_->serverPort();
}

void Abstimmungsserver::WebSocketsAnnehmen()
{
    while (QWebSocket* socket = websockets_->nextPendingConnection()) {
        socket->setParent(this);
        socket->setMaxAllowedIncomingFrameSize(kNachrichtMax);
        socket->setMaxAllowedIncomingMessageSize(kNachrichtMax);
        // Connected before the path check, so that a rejected socket is deleted too.
        connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            teilnehmer_.remove(socket);
            socket->deleteLater();
        });
        const QString pfad = socket->requestUrl().path();
        if (pfad != QStringLiteral("/ws/%1").arg(raumcode_)) {
            Abweisen(socket);
            continue;
        }
        const auto jetzt = Uhr::now();
        // Both clocks start now, so a client that never speaks is closed after the idle time as
        // well. The entry must exist before messages arrive, as NachrichtEmpfangen ignores sockets
        // without one.
        teilnehmer_.insert(socket, {socket->peerAddress().toString(), {}, jetzt, jetzt, 0});
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& text) { NachrichtEmpfangen(socket, text); });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket] { Abweisen(socket); });
    }
}

void Abstimmungsserver::Abweisen(QWebSocket* socket)
{
    // Without its entry the socket gets no more broadcasts and its further messages are ignored
    // while the close is under way. Iterators to the entry are invalid afterwards, so callers must
    // return or work from a copy.
    teilnehmer_.remove(socket);
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
    // A client that does not answer the close handshake is cut all the same.
    QTimer::singleShot(1000, socket, [socket] { socket->abort(); });
}

void Abstimmungsserver::NachrichtEmpfangen(QWebSocket* socket, const QString& text)
{
    const auto it = teilnehmer_.find(socket);
    if (it == teilnehmer_.end())
        return;
    const auto jetzt = Uhr::now();
    // Fixed windows, not a sliding one: with a limit of 10 the eleventh message in a window closes
    // the socket, yet ten just before a window ends and ten just after it pass. Counting precedes
    // parsing, so malformed messages count too.
    if (jetzt - it->sekunde >= std::chrono::seconds(1)) {
        it->sekunde = jetzt;
        it->nachrichten = 0;
    }
    if (++it->nachrichten > grenzen_.nachrichtenJeSekunde) {
        Abweisen(socket);
        return;
    }
    const std::optional<Nachricht> nachricht = NachrichtLesen(text.toUtf8());
    // A message of another shape, for another room or with another device's token
    // comes from no page of ours.
    if (!nachricht || !abstimmung_.RaumPasst(nachricht->raum) ||
        (!it->geraet.isEmpty() && it->geraet != nachricht->geraet)) {
        Abweisen(socket);
        return;
    }
    // The first valid message binds the socket to its device; the check above holds later ones to
    // it.
    it->geraet = nachricht->geraet;
    it->zuletzt = jetzt;
    if (nachricht->art == Nachrichtart::Stimme) {
        const Abstimmung::Ergebnis ergebnis = abstimmung_.Abstimmen(*nachricht, it->adresse);
        // Only a vote that alters the count is reported. The entry is used again below, so the
        // callback must not touch teilnehmer_.
        if (ergebnis == Abstimmung::Ergebnis::Gezaehlt || ergebnis == Abstimmung::Ergebnis::Geaendert)
            Melden();
    }
    // Every accepted message is answered with the sender's own state, so a greeting or a refused
    // vote also brings the page up to date.
    socket->sendTextMessage(QString::fromUtf8(abstimmung_.ZustandFuer(it->geraet)));
}

void Abstimmungsserver::AllenSenden()
{
    // A client that has not named its device yet is passed over; it gets the state in reply to its
    // first message.
    for (auto it = teilnehmer_.cbegin(); it != teilnehmer_.cend(); ++it)
        if (!it->geraet.isEmpty())
            it.key()->sendTextMessage(QString::fromUtf8(abstimmung_.ZustandFuer(it->geraet)));
}

void Abstimmungsserver::RuhendeSchliessen()
{
    const auto grenze = Uhr::now() - grenzen_.ruhezeit;
    // Collected first, because Abweisen removes from the table being walked.
    QList<QWebSocket*> ruhende;
    for (auto it = teilnehmer_.cbegin(); it != teilnehmer_.cend(); ++it)
        if (it->zuletzt < grenze)
            ruhende << it.key();
    for (QWebSocket* socket : ruhende)
        Abweisen(socket);
}

void Abstimmungsserver::Melden()
{
    if (rueckmeldung_)
        rueckmeldung_(abstimmung_.Stand());
}

void Abstimmungsserver::FrageStellen(const Fragenansicht& frage)
{
    // The state changes before anything is sent, since ZustandFuer and Stand read it; the three
    // methods below keep the same order.
    abstimmung_.FrageStellen(frage);
    AllenSenden();
    Melden();
}

void Abstimmungsserver::AntwortenEntfernen(const std::array<bool, 4>& entfernt)
{
    abstimmung_.AntwortenEntfernen(entfernt);
    AllenSenden();
    Melden();
}

void Abstimmungsserver::Aufdecken(int richtig)
{
    abstimmung_.Aufdecken(richtig);
    AllenSenden();
    Melden();
}

void Abstimmungsserver::Schliessen()
{
    abstimmung_.Schliessen();
    AllenSenden();
    Melden();
}

}  // namespace quivora
