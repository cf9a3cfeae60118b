/*
 * Ties the class vote to the game window without the game knowing of it. Each redraw of the window
 * leads to Abgleichen, which derives the current question from the controls, compares it with what
 * was last sent and passes only the differences to the service. Counts come back through a signal
 * and go to AnzeigeZeichnen, which rebuilds the overlay's content from the service, the menu and
 * the remembered state. The service and the overlay exist only between Starten and Beenden.
 */
#include "shell/klassenabstimmung/Klassenabstimmung.h"

#include "questions/Dialoge.h"
#include "shell/klassenabstimmung/Abstimmungsanzeige.h"
#include "shell/klassenabstimmung/Abstimmungsdienst.h"
#include "shell/spielfenster/Form1Fenster.h"
#include "shell/spielfenster/Spielflaeche.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkInterface>

#include <cstdio>

namespace quivora {

namespace {

// The answer slots 1 to 4 carry the letters A, C, B and D on the screen; the pupils'
// page orders them A to D.
constexpr std::array<int, 4> kSlotJeBuchstabe{1, 3, 2, 4};

// The inverse of the table: slot 3 is found at index 1, so it is B; slot 2 gives 2, which is C. A
// slot outside 1 to 4 gives -1.
int BuchstabeVonSlot(int slot)
{
    for (int i = 0; i < 4; ++i)
        if (kSlotJeBuchstabe[i] == slot)
            return i;
    return -1;
}

}  // namespace

Klassenabstimmung::Klassenabstimmung(Form1Fenster& fenster, const Form1Modell& modell, const Spielzustand& zustand,
                                     const Einstellungen& einstellungen, Dialoge& dialoge)
    : QObject(&fenster), fenster_(fenster), modell_(modell), zustand_(zustand), einstellungen_(einstellungen),
      dialoge_(dialoge)
{
    // The window emits this at the end of every redraw, also while voting is off; Abgleichen then
    // returns at once.
    connect(&fenster_, &Form1Fenster::gezeichnet, this, &Klassenabstimmung::Abgleichen);
    MenueAnlegen();
}

// Defined here, where Abstimmungsdienst is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
Klassenabstimmung::~Klassenabstimmung() = default;

std::optional<quint16> Klassenabstimmung::PortAusParametern(const QStringList& parameter)
{
    std::optional<quint16> port;
    for (const QString& p : parameter) {
        // Like every switch: the first character is dropped, the letter is case-blind.
        if (p.size() < 2 || p[1].toUpper() != QLatin1Char('A'))
            continue;
        bool zahl = false;
        const uint wert = p.mid(2).trimmed().toUInt(&zahl);
        // "/A9000" gives 9000; "/A", "/A0", "/A70000" and "/Ax" all give the default. When the
        // switch appears more than once, the last one wins.
        port = zahl && wert >= 1 && wert <= 65535 ? static_cast<quint16>(wert) : kAbstimmungsport;
    }
    return port;
}

QList<QHostAddress> Klassenabstimmung::Netzadressen()
{
    QList<QHostAddress> adressen;
    for (const QNetworkInterface& schnittstelle : QNetworkInterface::allInterfaces()) {
        const auto merkmale = schnittstelle.flags();
        if (!(merkmale & QNetworkInterface::IsUp) || !(merkmale & QNetworkInterface::IsRunning) ||
            (merkmale & QNetworkInterface::IsLoopBack))
            continue;
        // The order matters: Starten takes the first address when no earlier choice still holds.
        for (const QNetworkAddressEntry& eintrag : schnittstelle.addressEntries())
            if (eintrag.ip().protocol() == QAbstractSocket::IPv4Protocol && !eintrag.ip().isLoopback())
                adressen << eintrag.ip();
    }
    return adressen;
}

void Klassenabstimmung::MenueAnlegen()
{
    menue_ = new QMenu(QStringLiteral("&Klasse"), &fenster_);
    menue_->menuAction()->setObjectName(QStringLiteral("Klasse1"));
    fenster_.menuBar()->insertMenu(fenster_.Menuebefehl(QStringLiteral("Hilfe1")), menue_);
    umschalten_ = menue_->addAction(QStringLiteral("Abstimmung starten"));
    umschalten_->setObjectName(QStringLiteral("Abstimmung1"));
    // port_ holds the port of the last attempt, so switching off and on again from the menu keeps
    // a port given on the command line.
    connect(umschalten_, &QAction::triggered, this, [this] {
        if (Laeuft())
            Beenden();
        else
            Starten(port_);
    });
    gross_ = menue_->addAction(QStringLiteral("QR-Code groß anzeigen"));
    gross_->setObjectName(QStringLiteral("QRGross1"));
    gross_->setCheckable(true);
    // toggled also fires when MenueZeichnen clears the check mark; AnzeigeZeichnen ignores it once
    // the overlay is gone.
    connect(gross_, &QAction::toggled, this, [this] { AnzeigeZeichnen(); });
    adressen_ = menue_->addMenu(QStringLiteral("Adresse im Schulnetz"));
    MenueZeichnen();
}

void Klassenabstimmung::MenueZeichnen()
{
    umschalten_->setText(Laeuft() ? QStringLiteral("Abstimmung beenden") : QStringLiteral("Abstimmung starten"));
    gross_->setEnabled(Laeuft());
    if (!Laeuft())
        gross_->setChecked(false);
    // A choice only where the computer has several addresses.
    adressen_->clear();
    // Read anew on each start and stop, not while voting runs.
    const QList<QHostAddress> adressen = Netzadressen();
    adressen_->menuAction()->setVisible(Laeuft() && adressen.size() > 1);
    auto* gruppe = new QActionGroup(adressen_);
    for (const QHostAddress& adresse : adressen) {
        QAction* a = adressen_->addAction(adresse.toString());
        a->setCheckable(true);
        // Needs gewaehlt_ to be settled already, which is why Starten picks the address before it
        // draws the menu.
        a->setChecked(adresse == gewaehlt_);
        gruppe->addAction(a);
        // triggered, unlike toggled, stays silent on the setChecked above, so filling the menu
        // doesn't redraw the overlay.
        connect(a, &QAction::triggered, this, [this, adresse] {
            gewaehlt_ = adresse;
            AnzeigeZeichnen();
        });
    }
}

bool Klassenabstimmung::Starten(quint16 port, const QHostAddress& lauschen, const Servergrenzen& grenzen)
{
    // A second start leaves the running vote as it is; its port and limits are ignored.
    if (Laeuft())
        return true;
    port_ = port;
    // Held locally until it listens, so that Laeuft() stays false while the failure box is open
    // and a failed service is discarded on return.
    auto dienst = std::make_unique<Abstimmungsdienst>(grenzen);
    QString fehler;
    if (!dienst->Starten(lauschen, port, fehler)) {
        dialoge_.Information(QStringLiteral("Die Abstimmung kann nicht starten: Port %1 ist nicht frei (%2).")
                                 .arg(port)
                                 .arg(fehler));
        return false;
    }
    dienst_ = std::move(dienst);
    // The overlay exists only while voting is on: without it the game screen is as ever.
    Spielflaeche& flaeche = fenster_.Flaeche();
    anzeige_ = new Abstimmungsanzeige([&flaeche] { return flaeche.Abbildung(); }, &flaeche);
    anzeige_->setGeometry(flaeche.rect());
    // The overlay is the context object, so this connection ends when Beenden deletes it.
    connect(&flaeche, &Spielflaeche::massstabGeaendert, anzeige_, [this] {
        anzeige_->setGeometry(fenster_.Flaeche().rect());
    });
    connect(dienst_.get(), &Abstimmungsdienst::zaehlungGeaendert, this, &Klassenabstimmung::AnzeigeZeichnen);
    const QList<QHostAddress> adressen = Netzadressen();
    // Listening on loopback, only that address can be reached. Otherwise an earlier choice is kept
    // while the computer still has it, then the first network address is taken, and without any
    // network the local host.
    if (lauschen.isLoopback())
        gewaehlt_ = lauschen;
    else if (!adressen.contains(gewaehlt_))
        gewaehlt_ = adressen.isEmpty() ? QHostAddress(QHostAddress::LocalHost) : adressen.first();
    // A new service knows no question. With offen_ false, the Abgleichen below sends a question
    // already on the screen as number 1.
    offen_ = false;
    frageNummer_ = 0;
    frage_ = {};
    entfernt_ = {};
    jokerAngezeigt_ = false;
    MenueZeichnen();
    Abgleichen();
    // For a teacher who started the game from a terminal, and for scripts.
    std::fprintf(stderr, "Abstimmung läuft: %s\n", qPrintable(Adresse()));
    return true;
}

void Klassenabstimmung::Beenden()
{
    // The order counts: with the service gone Laeuft() is false, and with anzeige_ null the redraw
    // set off by clearing the check mark in MenueZeichnen does nothing.
    dienst_.reset();
    delete anzeige_;
    anzeige_ = nullptr;
    MenueZeichnen();
}

bool Klassenabstimmung::Laeuft() const
{
    return dienst_ != nullptr;
}

QString Klassenabstimmung::Adresse() const
{
    if (!dienst_)
        return {};
    // The port comes from the service, as port_ may be 0 for any free one.
    return QStringLiteral("http://%1:%2/%3").arg(gewaehlt_.toString()).arg(dienst_->Port()).arg(dienst_->Raumcode());
}

void Klassenabstimmung::Abgleichen()
{
    if (!dienst_)
        return;
    // A question is open while it stands on the screen unrevealed.
    const bool offen = !zustand_.FrageErledigt && modell_.Antwort_A.Visible + modell_.Antwort_B.Visible +
                                                          modell_.Antwort_C.Visible + modell_.Antwort_D.Visible +
                                                          modell_.Anz_FZ1.Visible >= 1;
    // In slot order, so slot n is label[n - 1]. In the test above one visible control is enough,
    // since the brief display hides the answers in turn.
    const std::array<const Steuerelement*, 4> label{&modell_.Antwort_A, &modell_.Antwort_B, &modell_.Antwort_C,
                                                     &modell_.Antwort_D};
    Fragenansicht frage;
    for (const Steuerelement* zeile : {&modell_.Anz_FZ1, &modell_.Anz_FZ2, &modell_.Anz_FZ3})
        if (!zeile->Caption.trimmed().isEmpty())
            frage.zeilen << zeile->Caption;
    // From slots to letters: index 1 (B) reads slot 3, which is Antwort_C.
    for (int i = 0; i < 4; ++i)
        frage.antworten[i] = label[kSlotJeBuchstabe[i] - 1]->Caption;

    // Sent when a question opens or its text changes while open; the same text opened again counts
    // as new. What belonged to the old question is reset with it, and frageNummer_ counts the
    // questions sent.
    if (offen && (!offen_ || frage != frage_)) {
        dienst_->FrageStellen(frage);
        frage_ = frage;
        entfernt_ = {};
        jokerAngezeigt_ = false;
        ++frageNummer_;
    }
    if (offen && zustand_.Joker50Benutzt) {
        // Removed: hidden, or red in the brief display, where every answer hides in turn.
        std::array<bool, 4> entfernt{};
        // With Antwort_C and Antwort_D hidden, slots 3 and 4 are gone, which gives {false, true,
        // false, true}: B and D.
        for (int i = 0; i < 4; ++i) {
            const Steuerelement& l = *label[kSlotJeBuchstabe[i] - 1];
            entfernt[i] = einstellungen_.KurzanzeigeAktiv ? l.Font.Farbe_ == Farbe{255, 0, 0} : !l.Visible;
        }
        // Runs on every redraw, so only a change is sent. On a later question with nothing
        // removed, both arrays are all false and nothing goes out.
        if (entfernt != entfernt_) {
            dienst_->AntwortenEntfernen(entfernt);
            entfernt_ = entfernt;
        }
    }
    // Taken once per question, on the step from open to closed, because offen_ is updated further
    // down.
    if (offen_ && !offen) {
        // Revealed when the right answer's green field shows; otherwise the game moved on.
        const std::array<const Steuerelement*, 4> gruen{&modell_.AGruen, &modell_.BGruen, &modell_.CGruen,
                                                         &modell_.DGruen};
        const int slot = zustand_.RichtigeAntwort;
        // The range check comes first, as it guards the index. Slot 3 with its green field showing
        // becomes Aufdecken(1), which is B.
        if (slot >= 1 && slot <= 4 && gruen[slot - 1]->Visible)
            dienst_->Aufdecken(BuchstabeVonSlot(slot));
        else
            dienst_->Schliessen();
    }
    // Stays set until the next question is sent or voting starts again.
    if (offen && zustand_.JokerPubBenutzt && !einstellungen_.NaechsteFrageJoker)
        jokerAngezeigt_ = true;
    offen_ = offen;
    AnzeigeZeichnen();
}

void Klassenabstimmung::AnzeigeZeichnen()
{
    if (!anzeige_)
        return;
    Abstimmungsanzeige::Inhalt inhalt;
    inhalt.aktiv = Laeuft();
    if (inhalt.aktiv) {
        inhalt.adresse = Adresse();
        // The code is generated again only when the address changes; a changed count reuses the
        // one on display.
        inhalt.qr = anzeige_->Stand().adresse == inhalt.adresse ? anzeige_->Stand().qr : QrCodeErzeugen(inhalt.adresse.toUtf8());
        inhalt.gross = gross_->isChecked();
        const Zaehlung& stand = dienst_->Stand();
        // The count belongs to the question the pupils were last sent.
        const bool aktuell = stand.frage == frageNummer_;
        // Counts arrive queued from the server's thread and lag behind: right after question 2 is
        // sent, stand.frage may still be 1, and zeros are shown rather than the old votes.
        if (offen_)
            inhalt.stimmen = aktuell ? stand.stimmen : 0;
        if (offen_ && jokerAngezeigt_)
            inhalt.verteilung = aktuell ? stand.verteilung : std::array<int, 4>{};
        // The share of right answers appears only after the question has closed. The test for 0
        // keeps a count that belongs to no question from matching before the first one.
        if (!offen_ && aktuell && stand.anteilRichtig && frageNummer_ > 0)
            inhalt.anteilRichtig = stand.anteilRichtig;
    }
    anzeige_->setVisible(inhalt.aktiv);
    anzeige_->raise();
    // Comes last, because inhalt is moved from here and its aktiv is read above.
    anzeige_->Setzen(std::move(inhalt));
}

}  // namespace quivora
