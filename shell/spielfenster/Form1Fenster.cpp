#include "shell/spielfenster/Form1Fenster.h"

#include "game/Menuebefehle.h"
#include "game/Spiel.h"
#include "game/Ereignisrand.h"
#include "shell/steuerelemente/Abgleich.h"
#include "shell/zeichnen/Schriften.h"
#include "shell/steuerelemente/Schreibgrenze.h"
#include "shell/spielfenster/Spielflaeche.h"
#include "shell/spielfenster/Tastatur.h"
#include "shell/spielfenster/Tastenspiel.h"
#include "shell/spielfenster/Vollbild.h"
#include "winners/Bestenliste.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QValidator>
#include <QWindow>

#include <exception>
#include <initializer_list>
#include <utility>

namespace quivora {
namespace {

void ZeitgeberAngleichen(QTimer* t, const quivora::Zeitgeber& z)
{
    if (t->interval() != z.Interval)
        t->setInterval(z.Interval);
    if (z.Enabled && !t->isActive())
        t->start();
    else if (!z.Enabled && t->isActive())
        t->stop();
}

}  // namespace

Form1Fenster::Form1Fenster(Form1Modell& modell, Spiel& spiel, Menuebefehle& menue, Bestenliste& bestenliste,
                           Dialoge& dialoge, QWidget* eltern)
    : QMainWindow(eltern), modell_(modell), spiel_(spiel), menue_(menue),
      bestenliste_(bestenliste), dialoge_(dialoge)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    // The window's own font (seen by nothing on the play area).
    setFont(QtSchrift(Schrift{QStringLiteral("MS Sans Serif"), 8}));

    flaeche_ = new Spielflaeche(modell_, this);
    flaeche_->setObjectName(QStringLiteral("Spielflaeche"));
    setCentralWidget(flaeche_);
    vollbild_ = new Vollbild(*this, *flaeche_, QSize(kClientBreite, kClientHoehe));
    // A new size scales the windowed controls with the painted ones. Between events the
    // fields hold the player's latest typing (the model has it only up to the key before
    // the last one): it is taken first, so that the redraw never writes an older text back.
    connect(flaeche_, &Spielflaeche::massstabGeaendert, this, [this] {
        if (tiefe_ == 0)
            EingabenUebernehmen();
        Darstellen();
    });
    connect(flaeche_, &Spielflaeche::mausGedrueckt, this, &Form1Fenster::MausGedrueckt);
    connect(flaeche_, &Spielflaeche::mausGeklickt, this, &Form1Fenster::MausGeklickt);

    SteuerelementeAnlegen();
    MenueAnlegen();
    ZeitgeberAnlegen();

    auto* tasten = new Tastenspiel(*this, *flaeche_, modell_);
    tasten->Druecken = [this](const QString& name) { MausGedrueckt(name); };
    tasten->Gerahmt = [this]() -> const Steuerelement* {
        const QWidget* fokus = QApplication::focusWidget();
        for (const auto& [w, s] : std::initializer_list<std::pair<const QWidget*, const Steuerelement*>>{
                 {buttonFrage_, &modell_.Button_Frage},
                 {buttonRichtig_, &modell_.Button_Richtig},
                 {buttonEnde_, &modell_.Button_Ende},
                 {buttonNochmal_, &modell_.Button_nochmal},
                 {buttonAufhoeren_, &modell_.Button_aufhoeren}})
            if (fokus && fokus == w)
                return s;
        return nullptr;
    };
    tasten->Escape = [this] { return vollbild_->Verlassen(); };
    tasten->Knopfdruecken = [this](const QString& name) {
        if (auto* knopf = qobject_cast<QPushButton*>(Fenstersteuerelement(name)); knopf && knopf->isVisible())
            knopf->click();
    };

    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Form1Fenster::FokusWechsel);
    qApp->installEventFilter(new Tastenwiederholungssperre(this));
}

Form1Fenster::~Form1Fenster() = default;

void Form1Fenster::ZeitgeberAnlegen()
{
    const auto zeitgeber = [this](const char* name, auto handler) {
        auto* t = new QTimer(this);
        t->setObjectName(QLatin1String(name));
        t->setTimerType(Qt::PreciseTimer);
        connect(t, &QTimer::timeout, this, [this, handler] {
            // A tick that comes while a handler waits in a modal box is dropped: handlers
            // run one after the other, never inside each other.
            if (tiefe_ == 0) {
                zeitgeberTick_ = true;
                Ereignis(handler);
                zeitgeberTick_ = false;
            }
        });
        return t;
    };
    timer1_ = zeitgeber("Timer1", [this] { spiel_.Timer1Timer(); });
    timer2_ = zeitgeber("Timer2", [this] { spiel_.Timer2Timer(); });
    kurzAnzeige_ = zeitgeber("KurzAnzeige", [this] { spiel_.KurzAnzeigeTimer(); });
}

void Form1Fenster::DesignerfensterSetzen(QWidget* designer) { designer_ = designer; }

QWidget* Form1Fenster::Fenstersteuerelement(const QString& name) const
{
    return flaeche_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

QAction* Form1Fenster::Menuebefehl(const QString& name) const
{
    for (QAction* a : {dateiMenue_->menuAction(), fragendateiOeffnen_, fragendateiBearbeiten_, schriftart_, beenden_,
                       bestenlisteMenue_->menuAction(), anzeigen_, speichern_, laden_, hilfe_})
        if (a->objectName() == name)
            return a;
    return nullptr;
}

QTimer* Form1Fenster::Zeitgeber(const QString& name) const
{
    return findChild<QTimer*>(name, Qt::FindDirectChildrenOnly);
}

void Form1Fenster::ErstesBildVorbereiten(bool vollbild)
{
    MenueZeichnen();  // the menu bar's captions decide its height, and so the client area's
    const QSize flaeche = vollbild_->Flaechengroesse(vollbild);
    flaeche_->GrundVorbereiten(flaeche, devicePixelRatioF());
}

void Form1Fenster::Zeigen(bool vollbild)
{
    if (vollbild) {
        vollbild_->Setzen(true);
        activateWindow();
        Zeichnen();
        return;
    }
    Darstellen();
    adjustSize();
    Vollbild::Platzieren(*this);
    show();
    // Without a window manager nothing else gives the new window the keyboard.
    activateWindow();
    Zeichnen();
}

void Form1Fenster::Ereignis(const std::function<void()>& handler)
{
    if (tiefe_ == 0)
        EingabenUebernehmen();
    ++tiefe_;
    AmEreignisrand(dialoge_, handler);
    --tiefe_;
    Zeichnen();
}

void Form1Fenster::EingabenUebernehmen()
{
    modell_.NamenEingabe.Caption = namenEingabe_->text();
    modell_.Gewinnerliste.ItemIndex = gewinnerliste_->currentIndex();
    modell_.Gewinnerliste.Caption = gewinnerliste_->currentText();
}

void Form1Fenster::Zeichnen()
{
    Darstellen();
    ZeitgeberZeichnen();
    AnforderungenErfuellen();
    emit gezeichnet();
}

void Form1Fenster::Darstellen()
{
    if (windowTitle() != modell_.Caption)
        setWindowTitle(modell_.Caption);
    MenueZeichnen();
    FensterelementeZeichnen();
    flaeche_->update();
}

void Form1Fenster::ZeitgeberZeichnen()
{
    ZeitgeberAngleichen(timer1_, modell_.Timer1);
    ZeitgeberAngleichen(timer2_, modell_.Timer2);
    ZeitgeberAngleichen(kurzAnzeige_, modell_.KurzAnzeige);
}

void Form1Fenster::FokusSetzen()
{
    const Steuerelement* ziel = modell_.Fokusziel();
    // A tick of a timer that leaves the target as it was keeps a focus the player has
    // moved with Tab meanwhile.
    if (!isVisible() || (zeitgeberTick_ && ziel == fokusziel_))
        return;
    fokusziel_ = ziel;
    const std::pair<QWidget*, const Steuerelement*> ziele[] = {
        {buttonFrage_, &modell_.Button_Frage},         {buttonRichtig_, &modell_.Button_Richtig},
        {buttonNochmal_, &modell_.Button_nochmal},     {buttonAufhoeren_, &modell_.Button_aufhoeren},
        {hilfeMemo_, &modell_.HilfeMemo1},             {namenEingabe_, &modell_.NamenEingabe},
    };
    QWidget* w = flaeche_;
    for (const auto& [kandidat, s] : ziele)
        if (s == ziel)
            w = kandidat;
    if (!w->hasFocus())
        w->setFocus(Qt::OtherFocusReason);
}

void Form1Fenster::AnforderungenErfuellen()
{
    FokusSetzen();
    const std::pair<QWidget*, Steuerelement*> fenster[] = {
        {buttonFrage_, &modell_.Button_Frage},
        {buttonRichtig_, &modell_.Button_Richtig},
        {buttonEnde_, &modell_.Button_Ende},
        {buttonNochmal_, &modell_.Button_nochmal},
        {buttonAufhoeren_, &modell_.Button_aufhoeren},
        {hilfeMemo_, &modell_.HilfeMemo1},
        {gewinnerliste_, &modell_.Gewinnerliste},
        {namenEingabe_, &modell_.NamenEingabe},
    };
    for (const auto& [w, s] : fenster) {
        if (!s->FokusAnfordern)
            continue;
        s->FokusAnfordern = false;
        w->setFocus(Qt::OtherFocusReason);
        // The name field selects its whole text when it takes the focus.
        if (w == namenEingabe_)
            namenEingabe_->selectAll();
    }

    if (modell_.Gewinnerliste.AufklappenAnfordern) {
        modell_.Gewinnerliste.AufklappenAnfordern = false;
        if (gewinnerliste_->isVisible())
            gewinnerliste_->showPopup();
    }

    if (spiel_.MauszeigerAnfordern) {
        spiel_.MauszeigerAnfordern = false;
        // Onto the "Frage" button, wherever the window stands.
        QCursor::setPos(flaeche_->mapToGlobal(flaeche_->Abbildung().Abbilden(Rechteck(modell_.Button_Frage)).center()));
    }

    if (!modell_.SchliessenAngefordert)
        FensterSichtbarkeitAngleichen(this, modell_.FensterSichtbar);

    if (modell_.SchliessenAngefordert) {
        modell_.SchliessenAngefordert = false;
        close();
    }
}

void Form1Fenster::MausGedrueckt(const QString& name)
{
    using Handler = void (Spiel::*)();
    static const std::pair<const char*, Handler> kKlickflaechen[] = {
        {"Click_A", &Spiel::Click_AMouseDown},         {"Click_B", &Spiel::Click_BMouseDown},
        {"Click_C", &Spiel::Click_CMouseDown},         {"Click_D", &Spiel::Click_DMouseDown},
        {"Click_Jo_50", &Spiel::Click_Jo_50MouseDown}, {"Click_Jo_Tel", &Spiel::Click_Jo_TelMouseDown},
        {"Click_Jo_Pub", &Spiel::Click_Jo_PubMouseDown},
    };
    for (const auto& [flaeche, handler] : kKlickflaechen) {
        if (name == QLatin1String(flaeche)) {
            Ereignis([this, h = handler] { (spiel_.*h)(); });
            return;
        }
    }
}

// The link label opens its address on a whole click, not on the press. Where no browser
// opens it (none installed, no xdg-open, the file missing) a box names the file, so
// that it can be opened by hand.
void Form1Fenster::MausGeklickt(const QString& name)
{
    const QString adresse = modell_.Copyright1Adresse.trimmed();
    if (name != QLatin1String("Copyright1") || adresse.isEmpty() || !Adressoeffner)
        return;
    const QPointer<Form1Fenster> fenster(this);
    const auto melden = [fenster, adresse] {
        if (fenster)
            fenster->dialoge_.Information(VerweisNichtGeoeffnet(adresse));
    };
    if (!Adressoeffner(adresse, melden))
        melden();
}

QString Form1Fenster::VerweisNichtGeoeffnet(const QString& adresse)
{
    const QUrl url(adresse);
    const QString datei = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : adresse;
    if (url.isLocalFile() && !QFileInfo(url.toLocalFile()).isFile())
        return QStringLiteral("Das Handbuch ist auf diesem Rechner nicht installiert. Es gehört in die Datei\n%1")
            .arg(datei);
    return QStringLiteral("Das Handbuch ließ sich nicht im Browser öffnen. Sie finden es in der Datei\n%1\n"
                          "Öffnen Sie diese Datei mit einem Browser.")
        .arg(datei);
}

bool Form1Fenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (objekt == namenEingabe_) {
            const int code = VirtuelleTaste(*taste);
            if (code != 0)
                Ereignis([this, code] { bestenliste_.NamenEingabeKeyDown(code); });
            // Enter belongs to the handler; every other key goes on to the field.
            return code == 13;
        }
    }
    if (objekt == hilfeMemo_->viewport() && ereignis->type() == QEvent::MouseButtonRelease) {
        Ereignis([this] { menue_.HilfeMemo1Click(); });
        return true;
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

void Form1Fenster::showEvent(QShowEvent* ereignis)
{
    QMainWindow::showEvent(ereignis);
    // Shown for the first time, the window becomes active: the start sequence runs.
    if (ersteAnzeige_ && !ereignis->spontaneous()) {
        ersteAnzeige_ = false;
        StartfolgePlanen();
    }
}

void Form1Fenster::FokusWechsel(QWindow* fenster)
{
    if (!fenster)
        return;  // another application came to the front; that is no change of window
    // Active again after the designer: the start sequence runs. After a message box or
    // a dialog over the game window it does not.
    if (fenster == windowHandle() && letztesFenster_ && designer_ && letztesFenster_ == designer_->windowHandle())
        StartfolgePlanen();
    letztesFenster_ = fenster;
}

void Form1Fenster::StartfolgePlanen()
{
    if (startfolgeGeplant_)
        return;
    startfolgeGeplant_ = true;
    // Out of the activation event, so that the open dialog inside it is a plain modal dialog.
    QTimer::singleShot(0, this, &Form1Fenster::StartfolgeAusfuehren);
}

void Form1Fenster::StartfolgeAusfuehren()
{
    if (tiefe_ > 0) {
        // A handler still waits in a modal box: run afterwards.
        QTimer::singleShot(50, this, &Form1Fenster::StartfolgeAusfuehren);
        return;
    }
    startfolgeGeplant_ = false;
    Ereignis([this] { spiel_.FormActivate(); });
}

void Form1Fenster::closeEvent(QCloseEvent* ereignis)
{
    // However the window closes (menu, "Ende", its close box, a cancelled open dialog),
    // winners-list entries not saved yet are not lost without a question.
    bool schliessen = true;
    Ereignis([this, &schliessen] { schliessen = bestenliste_.VerwerfenBestaetigen(true); });
    if (!schliessen) {
        ereignis->ignore();
        return;
    }
    QMainWindow::closeEvent(ereignis);
    for (QTimer* t : {timer1_, timer2_, kurzAnzeige_})
        t->stop();
    emit geschlossen();
}

}  // namespace quivora
