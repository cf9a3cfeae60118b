#pragma once

#include "game/Form1Modell.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QValidator;
class QWindow;

namespace quivora {

class Bestenliste;
class Dialoge;
class Menuebefehle;
class Spiel;
class Spielflaeche;
struct Massstab;
class Vollbild;

// The game window TForm1. Draws its model after every event: the painted controls in
// the client area, the windowed controls above them, the menu bar and the timers.
// Every event first copies what the user typed or picked into the model, then runs
// the handler, then brings the window in line with the model again.
class Form1Fenster : public QMainWindow {
    Q_OBJECT

public:
    // The client area below the menu bar: everything the player uses lies within
    // x 0..797, y 0..528; the blue button strip fills it below y 479.
    static constexpr int kClientBreite = 800;
    static constexpr int kClientHoehe = 550;

    Form1Fenster(Form1Modell& modell, Spiel& spiel, Menuebefehle& menue, Bestenliste& bestenliste, Dialoge& dialoge,
                 QWidget* eltern = nullptr);
    ~Form1Fenster() override;

    // Starts painting the artwork for the window's size in full screen or not, on
    // another thread, so that the first frame finds it ready or nearly so.
    void ErstesBildVorbereiten(bool vollbild);
    // Shows the window centred on the screen, or full screen; its first showing runs the
    // start sequence.
    void Zeigen(bool vollbild = false);

    // Brings every widget, the menu bar, the timers and the window in line with the model
    // and carries out the model's requests (focus, drop-down, pointer move, close).
    void Zeichnen();
    // Only what the window shows (no timers, no requests): for a modal box in the middle
    // of a handler, so that the window behind it shows the command's work so far.
    void Darstellen();

    // Runs a handler at the event boundary: copies the user's input into the model,
    // runs the handler, shows the error box for a Programmfehler, then draws the model.
    void Ereignis(const std::function<void()>& handler);

    // The designer's window: when the game window becomes active again coming from it,
    // the start sequence runs.
    void DesignerfensterSetzen(QWidget* designer);

    // Opens the link label's address (the program passes the system's browser); none
    // opens nothing. False, or a later call of its second argument, when no browser
    // opened it: a box then names the file.
    std::function<bool(const QString&, const std::function<void()>&)> Adressoeffner;

    Spielflaeche& Flaeche() const { return *flaeche_; }
    Vollbild& Vollbildmodus() const { return *vollbild_; }
    // A windowed control by its name ("Button_Frage", "HilfeMemo1", "Gewinnerliste", ...).
    QWidget* Fenstersteuerelement(const QString& name) const;
    // A menu command or menu by its name ("Fragendateiauswaehlen1", "Bestenliste2", ...).
    QAction* Menuebefehl(const QString& name) const;
    // A timer by its name ("Timer1", "Timer2", "KurzAnzeige").
    QTimer* Zeitgeber(const QString& name) const;

signals:
    // The window has closed; the program ends.
    void geschlossen();
    // The window has been brought in line with the model after an event or a tick.
    void gezeichnet();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void SteuerelementeAnlegen();
    void MenueAnlegen();
    void ZeitgeberAnlegen();
    void EingabenUebernehmen();
    void FensterelementeZeichnen();
    void EingabefelderZeichnen(const Massstab& massstab);
    void MenueZeichnen();
    void ZeitgeberZeichnen();
    void AnforderungenErfuellen();
    // After every step the focus goes to the control the player takes next
    // (Form1Modell::Fokusziel), or to the play area where no key does anything.
    void FokusSetzen();
    void MausGedrueckt(const QString& name);
    void MausGeklickt(const QString& name);
    // The box's text when the link's address did not open in a browser.
    static QString VerweisNichtGeoeffnet(const QString& adresse);
    void FokusWechsel(QWindow* fenster);
    void StartfolgePlanen();
    void StartfolgeAusfuehren();

    Form1Modell& modell_;
    Spiel& spiel_;
    Menuebefehle& menue_;
    Bestenliste& bestenliste_;
    Dialoge& dialoge_;

    Spielflaeche* flaeche_ = nullptr;
    Vollbild* vollbild_ = nullptr;
    QPushButton* buttonFrage_ = nullptr;
    QPushButton* buttonRichtig_ = nullptr;
    QPushButton* buttonEnde_ = nullptr;
    QPushButton* buttonNochmal_ = nullptr;
    QPushButton* buttonAufhoeren_ = nullptr;
    QPlainTextEdit* hilfeMemo_ = nullptr;
    QString hilfeText_;  // the memo's text as last set from the model
    QComboBox* gewinnerliste_ = nullptr;
    QLineEdit* namenEingabe_ = nullptr;
    QValidator* schreibgrenze_ = nullptr;  // the name field's typing limit

    QMenu* dateiMenue_ = nullptr;
    QMenu* bestenlisteMenue_ = nullptr;
    QAction* fragendateiOeffnen_ = nullptr;
    QAction* fragendateiBearbeiten_ = nullptr;
    QAction* schriftart_ = nullptr;
    QAction* beenden_ = nullptr;
    QAction* anzeigen_ = nullptr;
    QAction* speichern_ = nullptr;
    QAction* laden_ = nullptr;
    QAction* hilfe_ = nullptr;

    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    QTimer* kurzAnzeige_ = nullptr;

    QPointer<QWidget> designer_;
    QPointer<QWindow> letztesFenster_;  // the program's last active window
    int tiefe_ = 0;                     // handlers running (a modal dialog may be open)
    bool ersteAnzeige_ = true;
    bool startfolgeGeplant_ = false;
    const Steuerelement* fokusziel_ = nullptr;  // the focus target last applied
    bool zeitgeberTick_ = false;                 // the handler running is a timer tick
};

}  // namespace quivora
