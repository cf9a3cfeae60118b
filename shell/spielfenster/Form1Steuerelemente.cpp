// The game window's windowed controls and menu: their creation, in stacking order, and
// how they are brought in line with the model.
#include "shell/spielfenster/Form1Fenster.h"

#include "game/Menuebefehle.h"
#include "game/Spiel.h"
#include "shell/steuerelemente/Abgleich.h"
#include "shell/zeichnen/Schriften.h"
#include "shell/steuerelemente/Schreibgrenze.h"
#include "shell/spielfenster/Spielflaeche.h"
#include "shell/spielfenster/Tastatur.h"
#include "winners/Bestenliste.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>


namespace quivora {
namespace {

// Copies the widget's palette and changes only its Text role, so the other colours stay as they
// are. The palette is set only when the colour differs, because setPalette sends the widget a
// change event and this runs on each drawing.
void TextfarbeAngleichen(QWidget* w, const Schrift& schrift)
{
    const QColor farbe = QtFarbe(schrift.Farbe_);
    if (w->palette().color(QPalette::Text) != farbe) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Text, farbe);
        w->setPalette(palette);
    }
}

}  // namespace

// Each control becomes a child of flaeche_, which must therefore exist beforehand and which
// deletes them with itself. Signals are wired to Ereignis rather than straight to the handlers, so
// a click runs with the typed input already in the model and ends with the window redrawn.
void Form1Fenster::SteuerelementeAnlegen()
{
    // Created in stacking order: a later sibling lies above an earlier one.
    const auto knopf = [this](const char* name, auto handler) {
        // FensterelementeZeichnen casts these buttons back to Spielknopf without a check, so a
        // button listed there has to be created here.
        auto* k = new Spielknopf(flaeche_);
        k->setObjectName(QLatin1String(name));
        k->installEventFilter(this);
        connect(k, &QPushButton::clicked, this, [this, handler] { Ereignis(handler); });
        return k;
    };
    buttonFrage_ = knopf("Button_Frage", [this] { spiel_.Button_FrageClick(); });
    buttonRichtig_ = knopf("Button_Richtig", [this] { spiel_.Button_RichtigClick(); });
    buttonEnde_ = knopf("Button_Ende", [this] { menue_.Button_EndeClick(); });
    buttonNochmal_ = knopf("Button_nochmal", [this] { bestenliste_.Button_nochmalClick(); });
    buttonAufhoeren_ = knopf("Button_aufhoeren", [this] { spiel_.Button_aufhoerenClick(); });

    hilfeMemo_ = new QPlainTextEdit(flaeche_);
    hilfeMemo_->setObjectName(QStringLiteral("HilfeMemo1"));
    hilfeMemo_->setReadOnly(true);
    hilfeMemo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The filter sits on the viewport because a scrolling text widget receives its mouse events
    // there and not on its own frame.
    hilfeMemo_->viewport()->installEventFilter(this);

    gewinnerliste_ = new QComboBox(flaeche_);
    gewinnerliste_->setObjectName(QStringLiteral("Gewinnerliste"));
    gewinnerliste_->setEditable(true);
    // Without this, Return in the editable field would add the typed text to the list, which would
    // then no longer match the model's Items.
    gewinnerliste_->setInsertPolicy(QComboBox::NoInsert);
    gewinnerliste_->setMaxVisibleItems(17);  // the dropped-down list shows every place
    // The activated signal comes only from a choice by the user, also when the current entry is
    // picked again; setting the index from the program does not raise it.
    connect(gewinnerliste_, &QComboBox::activated, this, [this] { Ereignis([this] { bestenliste_.GewinnerlisteClick(); }); });

    namenEingabe_ = new QLineEdit(flaeche_);
    namenEingabe_->setObjectName(QStringLiteral("NamenEingabe"));
    schreibgrenze_ = new Schreibgrenze(namenEingabe_);
    namenEingabe_->setValidator(schreibgrenze_);
    namenEingabe_->installEventFilter(this);

    // Tab walks the strip as the screen shows it, left to right; the name field stands
    // where "Gewinn mitnehmen" stands, and the two are never shown together.
    QWidget* folge[] = {buttonFrage_,   buttonRichtig_, buttonAufhoeren_, namenEingabe_,
                        buttonNochmal_, buttonEnde_,    gewinnerliste_,   hilfeMemo_};
    // Links the eight controls pairwise in seven calls, from front to back, since setTabOrder
    // places the second widget directly behind the first.
    for (size_t i = 0; i + 1 < std::size(folge); ++i)
        QWidget::setTabOrder(folge[i], folge[i + 1]);
}

void Form1Fenster::MenueAnlegen()
{
    // The window owns the action, while ort merely displays it. Taking a plain QWidget lets the
    // same helper fill a drop-down menu and the menu bar itself.
    const auto befehl = [this](QWidget* ort, const char* name, auto handler) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        ort->addAction(a);
        connect(a, &QAction::triggered, this, [this, handler] { Ereignis(handler); });
        return a;
    };
    // The bar reads in the menu font like its drop-down menus, not in the window's own small font.
    menuBar()->setFont(QApplication::font("QMenu"));
    dateiMenue_ = menuBar()->addMenu(QString());
    // The name goes to the menu's own action, the entry seen in the bar, which is also the object
    // MenueZeichnen brings in line.
    dateiMenue_->menuAction()->setObjectName(QStringLiteral("Datei1"));
    fragendateiOeffnen_ = befehl(dateiMenue_, "Fragendateiauswaehlen1", [this] { spiel_.Fragendateiauswaehlen1Click(); });
    fragendateiBearbeiten_ =
        befehl(dateiMenue_, "Fragendateibearbeiten1", [this] { spiel_.Fragendateibearbeiten1Click(); });
    schriftart_ = befehl(dateiMenue_, "Schriftart1", [this] { menue_.Schriftart1Click(); });
    beenden_ = befehl(dateiMenue_, "Beende1", [this] { menue_.Beende1Click(); });

    bestenlisteMenue_ = menuBar()->addMenu(QString());
    bestenlisteMenue_->menuAction()->setObjectName(QStringLiteral("Bestenliste2"));
    anzeigen_ = befehl(bestenlisteMenue_, "anzeigen1", [this] { bestenliste_.anzeigen1Click(); });
    speichern_ = befehl(bestenlisteMenue_, "speichern1", [this] { bestenliste_.speichern1Click(); });
    laden_ = befehl(bestenlisteMenue_, "laden1", [this] { bestenliste_.laden1Click(); });

    // "Hilfe" is itself the command: an entry of the menu bar without a menu.
    hilfe_ = befehl(menuBar(), "Hilfe1", [this] { menue_.Hilfe1Click(); });
}

// Fetches the scale once and passes it on, so that buttons and input fields of one drawing share
// the same scale.
void Form1Fenster::FensterelementeZeichnen()
{
    const std::pair<QPushButton*, const Steuerelement*> knoepfe[] = {
        {buttonFrage_, &modell_.Button_Frage},     {buttonRichtig_, &modell_.Button_Richtig},
        {buttonEnde_, &modell_.Button_Ende},       {buttonNochmal_, &modell_.Button_nochmal},
        {buttonAufhoeren_, &modell_.Button_aufhoeren},
    };
    const Massstab massstab = flaeche_->Abbildung();
    // The buttons' white font colour is not applied: push buttons keep the system's colours.
    for (const auto& [knopf, s] : knoepfe) {
        Angleichen(knopf, *s, true, massstab);
        static_cast<Spielknopf*>(knopf)->RahmenMassstab(massstab.Faktor);
        if (knopf->text() != s->Caption)
            knopf->setText(s->Caption);
    }

    EingabefelderZeichnen(massstab);
}

// Each text is compared before it is set, because this runs after every event and replacing an
// unchanged text could disturb the cursor, selection or scroll position. Input typed by the user
// has normally reached the model by then, so the comparison finds it equal.
void Form1Fenster::EingabefelderZeichnen(const Massstab& massstab)
{
    Angleichen(hilfeMemo_, modell_.HilfeMemo1, true, massstab);
    TextfarbeAngleichen(hilfeMemo_, modell_.HilfeMemo1.Font);
    // Compared with the remembered caption and not with the widget's text, since the memo holds
    // the result of Zeilentext, which need not equal the caption.
    if (hilfeText_ != modell_.HilfeMemo1.Caption) {
        hilfeText_ = modell_.HilfeMemo1.Caption;
        hilfeMemo_->setPlainText(Zeilentext(hilfeText_));
    }

    const Liste& liste = modell_.Gewinnerliste;
    {
        // Silences the combo box's own signals while its list, index and text pass through
        // intermediate states; the enclosing braces end the silence before the name field's turn.
        const QSignalBlocker sperre(gewinnerliste_);
        Angleichen(gewinnerliste_, liste, true, massstab);
        TextfarbeAngleichen(gewinnerliste_, liste.Font);
        QStringList eintraege;
        for (int i = 0; i < gewinnerliste_->count(); ++i)
            eintraege << gewinnerliste_->itemText(i);
        // Refilling an editable combo box also changes its current index and text, so both are
        // compared only after this step.
        if (eintraege != liste.Items) {
            gewinnerliste_->clear();
            gewinnerliste_->addItems(liste.Items);
        }
        // An index beyond the list becomes -1, no selection: with 17 entries 16 is kept and 17
        // turns into -1. An ItemIndex of -1 passes through unchanged.
        const int index = liste.ItemIndex < gewinnerliste_->count() ? liste.ItemIndex : -1;
        if (gewinnerliste_->currentIndex() != index)
            gewinnerliste_->setCurrentIndex(index);
        // Has to follow setCurrentIndex, which overwrites the edit text with the selected entry's.
        // The caption may be a text that is not in the list.
        if (gewinnerliste_->currentText() != liste.Caption)
            gewinnerliste_->setEditText(liste.Caption);
    }

    const Eingabefeld& feld = modell_.NamenEingabe;
    Angleichen(namenEingabe_, feld, true, massstab);
    TextfarbeAngleichen(namenEingabe_, feld.Font);
    // The limit is updated before the text, so that the validator already holds the current
    // MaxLength when the text changes.
    static_cast<Schreibgrenze*>(schreibgrenze_)->Grenze = feld.MaxLength;
    if (namenEingabe_->text() != feld.Caption)
        static_cast<Schreibgrenze*>(schreibgrenze_)->TextSetzen(feld.Caption);
}

// The two drop-down menus are reached through their menu actions, the commands directly.
// MenueAnlegen must have run first, as the pointers are null until then.
void Form1Fenster::MenueZeichnen()
{
    MenuepunktAngleichen(dateiMenue_->menuAction(), modell_.Datei1);
    MenuepunktAngleichen(fragendateiOeffnen_, modell_.Fragendateiauswaehlen1);
    MenuepunktAngleichen(fragendateiBearbeiten_, modell_.Fragendateibearbeiten1);
    MenuepunktAngleichen(schriftart_, modell_.Schriftart1);
    MenuepunktAngleichen(beenden_, modell_.Beende1);
    MenuepunktAngleichen(bestenlisteMenue_->menuAction(), modell_.Bestenliste2);
    MenuepunktAngleichen(anzeigen_, modell_.anzeigen1);
    MenuepunktAngleichen(speichern_, modell_.speichern1);
    MenuepunktAngleichen(laden_, modell_.laden1);
    MenuepunktAngleichen(hilfe_, modell_.Hilfe1);
}

}  // namespace quivora
