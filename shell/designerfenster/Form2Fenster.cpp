#include "shell/designerfenster/Form2Fenster.h"

#include "designer/Designer.h"
#include "game/Ereignisrand.h"
#include "shell/steuerelemente/Abgleich.h"
#include "shell/designerfenster/DesignerDrehknopf.h"
#include "shell/designerfenster/DesignerTextfeld.h"
#include "shell/zeichnen/Schriften.h"

#include <QAction>
#include <QApplication>
#include <QSessionManager>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>

#include <exception>
#include <utility>

namespace quivora {
namespace {

// Outer frame of a window around its client area (borders, caption): the model
// gives outer sizes.
constexpr int kRahmenBreite = 16;
constexpr int kRahmenHoehe = 39;

void FarbenAngleichen(QWidget* w, QPalette::ColorRole textrolle, const Schrift& schrift,
                      const std::optional<Farbe>& hintergrund, QPalette::ColorRole hintergrundrolle)
{
    QPalette palette = w->palette();
    palette.setColor(textrolle, QtFarbe(schrift.Farbe_));
    if (hintergrund)
        palette.setColor(hintergrundrolle, QtFarbe(*hintergrund));
    if (palette != w->palette())
        w->setPalette(palette);
    if (w->autoFillBackground() != hintergrund.has_value())
        w->setAutoFillBackground(hintergrund.has_value());
}

}  // namespace

QString Form2Fenster::Modelltext(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t;
}

void Form2Fenster::HinweisZeigen(QWidget* feld, const QString& hinweis)
{
    hinweis_ = hinweis;
    QToolTip::showText(feld->mapToGlobal(QPoint(0, feld->height())), hinweis, feld, QRect(), 4000);
}

Form2Fenster::Form2Fenster(Form2Modell& modell, Dialoge& dialoge, QWidget* eltern)
    : QMainWindow(eltern), modell_(modell), dialoge_(dialoge)
{
    setObjectName(QStringLiteral("Form2"));
    setFont(QtSchrift(modell_.Font));
    flaeche_ = new QWidget(this);
    flaeche_->setObjectName(QStringLiteral("Designerflaeche"));
    flaeche_->setMinimumSize(1, 1);
    setCentralWidget(flaeche_);
    SteuerelementeAnlegen();
    MenueAnlegen();
    Zeichnen();
    // A logout or shutdown asks to save the designer's changes instead of losing them.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& sitzung) {
        if (!designer_ || !isVisible() || tiefe_ > 0 || !sitzung.allowsInteraction())
            return;
        bool weiter = true;
        Ereignis([this, &weiter] { weiter = designer_->SitzungEndet(); });
        sitzung.release();
        if (!weiter)
            sitzung.cancel();
    });
}

Form2Fenster::~Form2Fenster() = default;

void Form2Fenster::Oeffnen()
{
    Ereignis([this] { designer_->Anzeigen(); });
    raise();
    activateWindow();
    Ereignis([this] { designer_->ErstesOeffnen(); });
}

void Form2Fenster::Ereignis(const std::function<void()>& handler)
{
    if (tiefe_ == 0)
        EingabenUebernehmen();
    ++tiefe_;
    // The box takes the mouse release: a held arrow must not repeat behind it.
    AmEreignisrand(dialoge_, handler, [this] {
        for (const auto& [knopf, m] : drehknoepfe_) {
            knopf->Hoch()->setDown(false);
            knopf->Runter()->setDown(false);
        }
    });
    --tiefe_;
    Zeichnen();
}

void Form2Fenster::EingabenUebernehmen()
{
    for (const auto& [feld, m] : zeilenfelder_)
        if (!feld->isReadOnly())
            m->Caption = feld->text();
    for (const auto& [feld, m, geladen] : textbereiche_) {
        const QString text = feld->Rohtext();
        if (text != Zeilentext(m->Caption))
            m->Caption = Modelltext(text);
    }
    for (const auto& [liste, m] : auswahlen_) {
        m->ItemIndex = liste->currentIndex();
        if (m->Editierbar)
            m->Caption = liste->currentText();
    }
}

void Form2Fenster::Zeichnen()
{
    Darstellen();
    AnforderungenErfuellen();
}

void Form2Fenster::Darstellen()
{
    FensterZeichnen();
    SteuerelementeZeichnen();
}

void Form2Fenster::FensterZeichnen()
{
    if (windowTitle() != modell_.Caption)
        setWindowTitle(modell_.Caption);
    for (const auto& [a, m] : befehle_)
        MenuepunktAngleichen(a, *m);
    // An activation asks for the place and size again, even if the model's numbers
    // are the same: the teacher may have moved or shrunk the window meanwhile.
    const bool platzNeu = std::exchange(modell_.PlatzAnfordern, false);
    if (platzNeu || modell_.OuterWidth != gesetztBreite_ || modell_.OuterHeight != gesetztHoehe_) {
        gesetztBreite_ = modell_.OuterWidth;
        gesetztHoehe_ = modell_.OuterHeight;
        resize(modell_.OuterWidth - kRahmenBreite, modell_.OuterHeight - kRahmenHoehe);
    }
    if (platzNeu || modell_.Left != gesetztLinks_ || modell_.Top != gesetztOben_) {
        gesetztLinks_ = modell_.Left;
        gesetztOben_ = modell_.Top;
        move(modell_.Left, modell_.Top);
    }
}

void Form2Fenster::SteuerelementeZeichnen()
{
    for (const auto& [label, m] : beschriftungen_) {
        const QString text = Zeilentext(m->Caption);
        if (label->text() != text)
            label->setText(text);
        Angleichen(label, *m, false);
        FarbenAngleichen(label, QPalette::WindowText, m->Font, m->Color, QPalette::Window);
        // A label that sizes itself fits its text; the others keep their size unless
        // the substitute font makes the text a little wider, when they grow (about
        // their centre if centred) rather than cut it off.
        const QSize groesse = label->sizeHint();
        QRect rechteck = Rechteck(*m);
        if (m->AutoSize)
            rechteck.setSize(groesse);
        else if (groesse.width() > rechteck.width())
            rechteck.adjust(m->Zentriert ? -(groesse.width() - m->Width) / 2 : 0, 0,
                            m->Zentriert ? (groesse.width() - m->Width + 1) / 2 : groesse.width() - m->Width, 0);
        if (label->geometry() != rechteck)
            label->setGeometry(rechteck);
    }
    for (const auto& [feld, m] : zeilenfelder_) {
        Angleichen(feld, *m);
        FarbenAngleichen(feld, QPalette::Text, m->Font, m->Color, QPalette::Base);
        if (feld->text() != m->Caption)
            feld->setText(m->Caption);
    }
    for (auto& [feld, m, geladen] : textbereiche_) {
        Angleichen(feld, *m);
        FarbenAngleichen(feld, QPalette::Text, m->Font, m->Color, QPalette::Base);
        const QString text = Zeilentext(m->Caption);
        const bool neu = geladen != m->Geladen;
        if (neu || feld->Rohtext() != text)
            feld->TextSetzen(text, neu);
        geladen = m->Geladen;
        if (!m->HinweisZeigen && !feld->toolTip().isEmpty())
            feld->setToolTip(QString());
    }
    for (const auto& [knopf, m] : knoepfe_) {
        // The buttons' white font colour is not applied: push buttons keep the system's colours.
        Angleichen(knopf, *m);
        if (knopf->text() != m->Caption)
            knopf->setText(m->Caption);
    }
    for (const auto& [liste, m] : auswahlen_) {
        const QSignalBlocker sperre(liste);
        Angleichen(liste, *m);
        if (liste->count() != m->Items.size()) {
            liste->clear();
            liste->addItems(m->Items);
        } else {
            for (int i = 0; i < m->Items.size(); ++i)
                if (liste->itemText(i) != m->Items[i])
                    liste->setItemText(i, m->Items[i]);
        }
        const int index = m->ItemIndex < liste->count() ? m->ItemIndex : -1;
        if (liste->currentIndex() != index)
            liste->setCurrentIndex(index);
        if (m->Editierbar && liste->currentText() != m->Caption)
            liste->setEditText(m->Caption);
    }
    for (const auto& [knopf, m] : drehknoepfe_)
        Angleichen(knopf, *m);

    Angleichen(hilfeMemo_, modell_.HilfeMemoEdit);
    if (hilfeText_ != modell_.HilfeMemoEdit.Caption) {
        hilfeText_ = modell_.HilfeMemoEdit.Caption;
        hilfeMemo_->setPlainText(Zeilentext(hilfeText_));
    }
}

void Form2Fenster::AnforderungenErfuellen()
{
    for (const auto& [feld, m] : zeilenfelder_) {
        if (!m->FokusAnfordern)
            continue;
        m->FokusAnfordern = false;
        feld->setFocus(Qt::OtherFocusReason);
        feld->selectAll();
    }
    FensterSichtbarkeitAngleichen(this, modell_.Visible);
}

QStringList Form2Fenster::Umbrechen(const Feld& feld, const QString& zeile) const
{
    return Feldumbruch().Umbrechen(feld, zeile);
}

QStringList Feldumbruch::Umbrechen(const Feld& feld, const QString& zeile) const
{
    // The field's own layout: its font, its width less the text margins, breaking at
    // word boundaries and inside words that are wider than the field.
    if (zeile.isEmpty())
        return {QString()};
    QTextLayout layout(zeile, QtSchrift(feld.Font));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal breite = feld.Width - 2 * Form2Fenster::kTextrand;
    QStringList teile;
    layout.beginLayout();
    for (QTextLine linie = layout.createLine(); linie.isValid(); linie = layout.createLine()) {
        linie.setLineWidth(breite);
        teile << zeile.mid(linie.textStart(), linie.textLength());
    }
    layout.endLayout();
    return teile;
}

QWidget* Form2Fenster::Steuerelement(const QString& name) const
{
    return flaeche_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

QAction* Form2Fenster::Menuebefehl(const QString& name) const
{
    for (const auto& [a, m] : befehle_)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

void Form2Fenster::closeEvent(QCloseEvent* ereignis)
{
    // The close box leaves like "Zurück" (asking first to save changes that are not
    // saved): with the designer gone the game window must come back, or the program
    // would have no window left.
    ereignis->ignore();
    if (designer_ && tiefe_ == 0)
        Ereignis([this] { designer_->FormClose(); });
}

bool Form2Fenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const auto typ = ereignis->type();
    if (!designer_)
        return QMainWindow::eventFilter(objekt, ereignis);
    // The second press of a double click comes as a double-click event: it pastes too.
    if (objekt == einfuegen_ && (typ == QEvent::MouseButtonPress || typ == QEvent::MouseButtonDblClick)) {
        const bool shift = static_cast<QMouseEvent*>(ereignis)->modifiers() & Qt::ShiftModifier;
        Ereignis([this, shift] { designer_->Button_Frage_einfuegenMouseDown(shift); });
        // The press is taken here (a box shown by the handler would keep the button
        // down); the button only shows that it was pressed.
        einfuegen_->animateClick();
        return true;
    }
    if (objekt == fragenPointer_ && typ == QEvent::KeyPress) {
        // The arrow keys in the number field work the spinner beside it.
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
            Ereignis([this, taste] { designer_->UpDownFragenPfeil(taste == Qt::Key_Up); });
            return true;
        }
    }
    if (hilfeMemo_ && objekt == hilfeMemo_->viewport() && typ == QEvent::MouseButtonRelease) {
        Ereignis([this] { designer_->HilfeMemoEditClick(); });
        return true;
    }
    if (typ == QEvent::MouseButtonRelease) {
        if (auto it = klickHandler_.find(objekt); it != klickHandler_.end()) {
            auto* label = static_cast<QWidget*>(objekt);
            if (label->rect().contains(static_cast<QMouseEvent*>(ereignis)->position().toPoint()))
                Ereignis(it->second);
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

}  // namespace quivora
