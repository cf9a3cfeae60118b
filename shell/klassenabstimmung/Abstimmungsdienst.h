#pragma once

#include "abstimmung/Abstimmung.h"
#include "shell/klassenabstimmung/Abstimmungsserver.h"

#include <QHostAddress>
#include <QObject>
#include <QThread>

namespace quivora {

// Runs one class-vote server on a thread of its own, for as long as it lives. Every
// call passes to that thread queued, so no client can hold up the caller; the count
// comes back queued as zaehlungGeaendert.
class Abstimmungsdienst : public QObject {
    Q_OBJECT

public:
    explicit Abstimmungsdienst(Servergrenzen grenzen = {}, QObject* eltern = nullptr);
    ~Abstimmungsdienst() override;

    // Starts listening with a fresh room code; false with the reason in fehler.
    bool Starten(const QHostAddress& adresse, quint16 port, QString& fehler);
    bool Laeuft() const { return server_ != nullptr; }
    quint16 Port() const { return port_; }
    const QString& Raumcode() const { return raumcode_; }
    const Zaehlung& Stand() const { return stand_; }

    void FrageStellen(const Fragenansicht& frage);
    void AntwortenEntfernen(const std::array<bool, 4>& entfernt);
    void Aufdecken(int richtig);
    void Schliessen();

    // Asked of the server's thread, waiting for the answer: for tests and the bench.
    int Verbindungen() const;
    int Teilnehmer() const;

signals:
    void zaehlungGeaendert();

private:
    template <typename Aufruf>
    void Weitergeben(Aufruf aufruf);

    Servergrenzen grenzen_;
    QThread faden_;
    Abstimmungsserver* server_ = nullptr;
    quint16 port_ = 0;
    QString raumcode_;
    Zaehlung stand_;
};

}  // namespace quivora
