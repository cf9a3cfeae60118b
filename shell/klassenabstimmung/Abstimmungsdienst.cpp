/*
 * Runs the voting server on a thread of its own and passes calls and counts between it and the
 * game. Once Starten has succeeded, commands are queued to the server without waiting, while the
 * two number queries wait for their answer. New counts come back through a shared mailbox and a
 * queued call, which updates stand_ and emits zaehlungGeaendert. Without a server, commands do
 * nothing and the queries give 0.
 */
#include "shell/klassenabstimmung/Abstimmungsdienst.h"

#include "abstimmung/Raumcode.h"

#include <QMutex>
#include <QPointer>
#include <QRandomGenerator>

#include <memory>

namespace quivora {

Abstimmungsdienst::Abstimmungsdienst(Servergrenzen grenzen, QObject* eltern) : QObject(eltern), grenzen_(grenzen)
{
    faden_.setObjectName(QStringLiteral("Klassenabstimmung"));
}

Abstimmungsdienst::~Abstimmungsdienst()
{
    // The server is deleted on the thread it lives in, and before quit(), because the blocking
    // call needs that thread's event loop still running.
    if (server_)
        QMetaObject::invokeMethod(server_, [server = server_] { delete server; }, Qt::BlockingQueuedConnection);
    faden_.quit();
    faden_.wait();
}

bool Abstimmungsdienst::Starten(const QHostAddress& adresse, quint16 port, QString& fehler)
{
    // A running server is kept; the new address and port are then ignored.
    if (server_)
        return true;
    raumcode_ = RaumcodeErzeugen([](quint32 n) { return QRandomGenerator::system()->bounded(n); });
    stand_ = {};
    if (!faden_.isRunning())
        faden_.start();
    QPointer<Abstimmungsdienst> selbst(this);
    // A burst of votes must not fill the game's queue with one call each (a paint would
    // wait behind them all): while a call is on its way, a newer count only replaces the
    // one it will fetch.
    struct Briefkasten {
        QMutex sperre;
        Zaehlung stand;
        bool unterwegs = false;
    };
    auto kasten = std::make_shared<Briefkasten>();
    auto rueckmeldung = [selbst, kasten](const Zaehlung& stand) {
        {
            // If counts 1, 2 and 3 arrive before the queued call runs, only the first sends a
            // call, and that call fetches 3.
            QMutexLocker gesperrt(&kasten->sperre);
            kasten->stand = stand;
            if (kasten->unterwegs)
                return;
            kasten->unterwegs = true;
        }
        QMetaObject::invokeMethod(selbst, [selbst, kasten] {
            Zaehlung neu;
            {
                QMutexLocker gesperrt(&kasten->sperre);
                neu = kasten->stand;
                // Cleared under the same lock as the fetch: a count arriving afterwards sends a
                // new call and is not lost.
                kasten->unterwegs = false;
            }
            if (selbst && selbst->stand_ != neu) {
                selbst->stand_ = neu;
                emit selbst->zaehlungGeaendert();
            }
        }, Qt::QueuedConnection);
    };
    auto* server = new Abstimmungsserver(raumcode_, grenzen_, rueckmeldung);
    server->moveToThread(&faden_);
    quint16 gebunden = 0;
    // Waiting here keeps the locals captured by reference alive and has gebunden and fehler filled
    // before they are read.
    QMetaObject::invokeMethod(server, [&] { gebunden = server->Lauschen(adresse, port, fehler); },
                              Qt::BlockingQueuedConnection);
    // The thread keeps running after a failure and serves the next attempt.
    if (gebunden == 0) {
        QMetaObject::invokeMethod(server, [server] { delete server; }, Qt::BlockingQueuedConnection);
        return false;
    }
    server_ = server;
    port_ = gebunden;
    return true;
}

template <typename Aufruf>
void Abstimmungsdienst::Weitergeben(Aufruf aufruf)
{
    // Server pointer and call are copied, as they are used after this function has returned.
    // Queued calls run in the order they were sent, so a question reaches the server before its
    // reveal.
    if (server_)
        QMetaObject::invokeMethod(server_, [server = server_, aufruf] { aufruf(*server); }, Qt::QueuedConnection);
}

void Abstimmungsdienst::FrageStellen(const Fragenansicht& frage)
{
    Weitergeben([frage](Abstimmungsserver& s) { s.FrageStellen(frage); });
}

void Abstimmungsdienst::AntwortenEntfernen(const std::array<bool, 4>& entfernt)
{
    Weitergeben([entfernt](Abstimmungsserver& s) { s.AntwortenEntfernen(entfernt); });
}

void Abstimmungsdienst::Aufdecken(int richtig)
{
    Weitergeben([richtig](Abstimmungsserver& s) { s.Aufdecken(richtig); });
}

void Abstimmungsdienst::Schliessen()
{
    Weitergeben([](Abstimmungsserver& s) { s.Schliessen(); });
}

int Abstimmungsdienst::Verbindungen() const
{
    int zahl = 0;
    // Waits behind the commands already queued; called from the server's own thread, it would
    // block forever.
    if (server_)
        QMetaObject::invokeMethod(server_, [&] { zahl = server_->Verbindungen(); }, Qt::BlockingQueuedConnection);
    return zahl;
}

int Abstimmungsdienst::Teilnehmer() const
{
    int zahl = 0;
    if (server_)
        QMetaObject::invokeMethod(server_, [&] { zahl = server_->Teilnehmer(); }, Qt::BlockingQueuedConnection);
    return zahl;
}

}  // namespace quivora
