#include "shell/Programm.h"

#include "shell/Form1Fenster.h"
#include "shell/Plattform.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <functional>

namespace quivora {
namespace {

// Stands in for the question designer's window until the designer has a window of
// its own: empty, and closing it leads back to the game as "Zurück" does.
class Designerplatzhalter : public QMainWindow {
public:
    std::function<void()> Zurueck;

protected:
    void closeEvent(QCloseEvent* ereignis) override
    {
        ereignis->ignore();
        hide();
        if (Zurueck)
            Zurueck();
    }
};

}  // namespace

Programm::Programm(QStringList parameter, Dialoge* dialoge)
    : dialoge_(dialoge ? *dialoge : qtDialoge_),
      spiel_(form1_, bestand_, einstellungen_, zustand_, dialoge_, zufall_, std::move(parameter)),
      menue_(form1_, dialoge_),
      bestenliste_(form1_, bestand_, einstellungen_, zustand_, dialoge_, spiel_)
{
    ProgrammstartZustand(bestand_);

    form1_.Copyright1.Caption = QStringLiteral("Handbuch");
    form1_.Copyright1Adresse = HandbuchAdresse().trimmed();
    form1_.Copyright2.Caption = Versionszeile();

    spiel_.StandardOrdner = Assetsordner();
    spiel_.Anbindung.WindowsVerzeichnis = PlattformWindowsVerzeichnis;
    spiel_.Anbindung.BestenlisteLaden = [this] { bestenliste_.laden1Click(); };

    spielfenster_ = std::make_unique<Form1Fenster>(form1_, spiel_, menue_, bestenliste_, dialoge_);
    qtDialoge_.StandardfensterSetzen(spielfenster_.get());
    qtDialoge_.VorDemZeigen = [this] { spielfenster_->Darstellen(); };
    QObject::connect(spielfenster_.get(), &Form1Fenster::geschlossen, qApp, &QCoreApplication::quit);

    DesignerErstellen();
}

Programm::~Programm() = default;

// ---- The question designer --------------------------------------------------------
// Created hidden right after the game window. Until the designer's own window takes
// its place, an empty window stands in for it.
void Programm::DesignerErstellen()
{
    auto platzhalter = std::make_unique<Designerplatzhalter>();
    platzhalter->setWindowTitle(QStringLiteral("Quivora - Fragendesigner"));
    platzhalter->resize(800, 600);
    platzhalter->Zurueck = [this] {
        form1_.FensterSichtbar = true;
        spielfenster_->Zeichnen();
    };
    designerfenster_ = std::move(platzhalter);

    // The designer's creation rule applies to the table as the window is created.
    DesignerErstellregel(bestand_);

    spielfenster_->DesignerfensterSetzen(designerfenster_.get());
    spiel_.Anbindung.DesignerOeffnen = [this] {
        // The game window goes first, then the designer takes its place.
        spielfenster_->Zeichnen();
        designerfenster_->show();
        designerfenster_->raise();
        designerfenster_->activateWindow();
    };
    spiel_.Anbindung.DesignerZuruecksetzen = [] {};
}
// ------------------------------------------------------------------------------------

void Programm::Starten() { spielfenster_->Zeigen(); }

}  // namespace quivora
