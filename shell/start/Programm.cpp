#include "shell/start/Programm.h"

#include "shell/spielfenster/Form1Fenster.h"
#include "shell/start/NachErstemBild.h"
#include "game/Programmorte.h"
#include "shell/start/Anwendung.h"
#include "shell/spielfenster/Spielflaeche.h"
#ifdef QUIVORA_KLASSENABSTIMMUNG
#include "shell/klassenabstimmung/Klassenabstimmung.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <functional>

namespace quivora {
Programm::Programm(QStringList parameter, Dialoge* dialoge, Fragenbestand bestand)
    : bestand_(std::move(bestand)),
      dialoge_(dialoge ? *dialoge : qtDialoge_),
      spiel_(form1_, bestand_, einstellungen_, zustand_, dialoge_, zufall_, std::move(parameter)),
      menue_(form1_, dialoge_),
      bestenliste_(form1_, bestand_, einstellungen_, zustand_, dialoge_, spiel_)
{
    form1_.Copyright1.Caption = QStringLiteral("Handbuch");
    form1_.Copyright1Adresse = HandbuchAdresse().trimmed();
    menue_.Handbuchort = QDir::toNativeSeparators(Handbuchdatei());
    form1_.Copyright2.Caption = Versionszeile();

    spiel_.StandardOrdner = Assetsordner();
    spiel_.Anbindung.WindowsVerzeichnis = PlattformWindowsVerzeichnis;
    spiel_.Anbindung.Auswahldatei = PlattformAuswahldatei;
    spiel_.Anbindung.BestenlisteLaden = [this] { bestenliste_.StartfolgeLaden(); };
    spiel_.Anbindung.VorDemNeuladen = [this] { return bestenliste_.NeuladenBestaetigen(); };
    spiel_.Anbindung.Zeilenzahl = [](const Steuerelement& label) {
        return static_cast<int>(Satz(label).Zeilen.size());
    };
    spiel_.Anbindung.Fragetextumbruch = FragetextZeilen;

    spielfenster_ = std::make_unique<Form1Fenster>(form1_, spiel_, menue_, bestenliste_, dialoge_);
    // The artwork of the first frame is painted on another thread while the rest is set up.
    spielfenster_->ErstesBildVorbereiten(Spiel::VollbildVerlangt(spiel_.Parameter()));
    spielfenster_->Adressoeffner = [](const QString& adresse, const std::function<void()>& gescheitert) {
        return AdresseOeffnen(adresse, gescheitert);
    };
    qtDialoge_.StandardfensterSetzen(spielfenster_.get());
    qtDialoge_.VorDemZeigen = [this] { spielfenster_->Darstellen(); };
    // Boxes over the enlarged game screen grow with it; over the designer they do not.
    qtDialoge_.Vergroesserung = [this] {
        return spielfenster_->isVisible() ? spielfenster_->Flaeche().Abbildung().Faktor : 1.0;
    };
    QObject::connect(spielfenster_.get(), &Form1Fenster::geschlossen, qApp, &QCoreApplication::quit);
#ifdef QUIVORA_KLASSENABSTIMMUNG
    // The class vote: off until the menu or the switch A turns it on; it ends with the window.
    klasse_ = new Klassenabstimmung(*spielfenster_, form1_, zustand_, einstellungen_, dialoge_);
#endif

    DesignerErstellen();
}

Programm::~Programm() = default;

Fragenbestand Programm::Starttabellen()
{
    Fragenbestand bestand;  // a new one is in its program-start state
    DesignerErstellregel(bestand);
    return bestand;
}

// ---- The question designer --------------------------------------------------------
// The logic is set up with the game and its creation handler runs at once; its window
// is built only when first needed and then draws the model as it stands.
void Programm::DesignerErstellen()
{
    designer_ = std::make_unique<Designer>(form2_, bestand_, dialoge_, spiel_, umbruch_);
    designer_->FormCreate();

    designer_->SpielZeigen = [this] {
        // The confirmation box has just closed: the designer becomes the active window
        // again before the game window follows it, so that the game window's activation
        // comes from the designer and runs the start sequence.
        Designerfenster().activateWindow();
        form1_.FensterSichtbar = true;
        spielfenster_->Zeichnen();
    };
    spiel_.Anbindung.DesignerOeffnen = [this] {
        // The game window goes first, then the designer takes its place.
        spielfenster_->Zeichnen();
        Designerfenster().Oeffnen();
    };
    spiel_.Anbindung.DesignerZuruecksetzen = [this] { designer_->Zuruecksetzen(); };
    // A box opened by a designer command shows the designer as it stands.
    qtDialoge_.VorDemZeigen = [this, spiel = qtDialoge_.VorDemZeigen] {
        if (spiel)
            spiel();
        if (designerfenster_)
            designerfenster_->Darstellen();
    };
}

Form2Fenster& Programm::Designerfenster()
{
    if (!designerfenster_) {
        designerfenster_ = std::make_unique<Form2Fenster>(form2_, dialoge_);
        designerfenster_->DesignerSetzen(*designer_);
        spielfenster_->DesignerfensterSetzen(designerfenster_.get());
    }
    return *designerfenster_;
}
// ------------------------------------------------------------------------------------

void Programm::Starten()
{
    // The program icon, after the first frame and after what the start has queued up to
    // then: no part of the first frame shows it.
    new NachErstemBild(
        *spielfenster_, [this] { QTimer::singleShot(0, spielfenster_.get(), [] { ProgrammsymbolSetzen(); }); },
        spielfenster_.get());
#ifdef QUIVORA_KLASSENABSTIMMUNG
    // The switch A turns the class vote on from the start.
    if (const std::optional<quint16> port = Klassenabstimmung::PortAusParametern(spiel_.Parameter()))
        klasse_->Starten(*port);
#endif
    spielfenster_->Zeigen(Spiel::VollbildVerlangt(spiel_.Parameter()));
}

}  // namespace quivora
