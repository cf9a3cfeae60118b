// Creation of the designer window's controls and menu, in stacking order.
#include "shell/designerfenster/Form2Fenster.h"

#include "designer/Designer.h"
#include "shell/designerfenster/DesignerDrehknopf.h"
#include "shell/designerfenster/DesignerTextfeld.h"
#include "shell/zeichnen/Schriften.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextEdit>

namespace quivora {
namespace {

// Draws a list's entries at the fixed height its model gives, whatever the style's
// own entry height.
constexpr int kKopfzeileMax = 200;

// Keeps the width the style works out and replaces only the height. The height is copied at
// construction, so a later change in the model does not reach a list that already exists.
class FesteEintragshoehe : public QStyledItemDelegate {
public:
    FesteEintragshoehe(int hoehe, QObject* eltern) : QStyledItemDelegate(eltern), hoehe_(hoehe) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), hoehe_};
    }

private:
    int hoehe_;
};

}  // namespace

// Creates the label and pairs it with its model entry in beschriftungen_. The entry's address is
// stored, not a copy, so the entry must stay in place for as long as the pair is used. An empty
// klick makes a plain label.
QLabel* Form2Fenster::NeueBeschriftung(const char* name, const Beschriftung& modell, std::function<void()> klick)
{
    auto* label = new QLabel(flaeche_);
    label->setObjectName(QLatin1String(name));
    label->setAlignment((modell.Zentriert ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (klick) {
        label->setProperty("klick", true);
        // QLabel has no clicked signal, so the label's events pass through this window's event
        // filter, and the handler waits in klickHandler_ under the label's pointer.
        label->installEventFilter(this);
        label->setCursor(Qt::PointingHandCursor);
        klickHandler_[label] = std::move(klick);
    }
    beschriftungen_.push_back({label, &modell});
    return label;
}

// Frame, read-only state and focus policy are taken from the model once, here; the pair in
// zeilenfelder_ keeps the link between field and model.
QLineEdit* Form2Fenster::NeuesZeilenfeld(const char* name, Feld& modell)
{
    auto* feld = new QLineEdit(flaeche_);
    feld->setObjectName(QLatin1String(name));
    feld->setFrame(modell.Rahmen);
    feld->setReadOnly(modell.ReadOnly);
    // A field without TabStop is left out of the Tab order but still takes the focus from a mouse
    // click.
    feld->setFocusPolicy(modell.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    feld->setTextMargins(0, 0, 0, 0);
    // Title and author go into the question file.
    if (&modell == &modell_.E_TitelZeile || &modell == &modell_.E_AutorZeile) {
        // The field owns the checker, so the pointer to the field captured in Hinweis cannot
        // outlive it.
        auto* pruefer = new Win1252Pruefer(feld);
        pruefer->Hinweis = [this, feld](const QString& hinweis) { HinweisZeigen(feld, hinweis); };
        feld->setValidator(pruefer);
        // The game keeps 200 characters of the title and of the author.
        feld->setMaxLength(kKopfzeileMax);
    }
    zeilenfelder_.push_back({feld, &modell});
    return feld;
}

// Creates a multi-line field that asks the designer, through Passt, whether an edit may stand. The
// callback holds a reference to modell, so the model entry must outlive the field.
DesignerTextfeld* Form2Fenster::NeuerTextbereich(const char* name, Feld& modell)
{
    auto* feld = new DesignerTextfeld(flaeche_);
    feld->Passt = [this, &modell](const QString& alt, const QString& neu) {
        // Until designer_ is set, any text passes, so the field can be filled before the designer
        // exists. Both texts are converted with Modelltext first, because the designer judges them
        // in the model's form.
        return !designer_ || designer_->EingabePasst(modell, Modelltext(alt), Modelltext(neu));
    };
    feld->Hinweis = [this, feld](const QString& hinweis) { HinweisZeigen(feld, hinweis); };
    feld->setObjectName(QLatin1String(name));
    feld->setAcceptRichText(false);
    feld->setFrameShape(QFrame::NoFrame);
    feld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    feld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    feld->setLineWrapMode(QTextEdit::WidgetWidth);
    feld->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab leaves the field instead of inserting a tab character; the Tab order set in
    // SteuerelementeAnlegen depends on this.
    feld->setTabChangesFocus(true);
    feld->document()->setDocumentMargin(kTextrand);
    QTextOption option = feld->document()->defaultTextOption();
    // The alignment is set as the document's default, so it holds for every paragraph without a
    // setting of its own, including those typed later.
    option.setAlignment(modell.Zentriert ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    feld->document()->setDefaultTextOption(option);
    feld->setFocusPolicy(modell.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    textbereiche_.push_back({feld, &modell, -1});
    return feld;
}

// Connects nothing: the caller attaches the clicked handler to the returned button. Tab passes
// over the button, since it takes the focus only by a click.
QPushButton* Form2Fenster::NeuerKnopf(const char* name, const quivora::Steuerelement& modell)
{
    auto* knopf = new QPushButton(flaeche_);
    knopf->setObjectName(QLatin1String(name));
    knopf->setFocusPolicy(Qt::ClickFocus);
    knoepfe_.push_back({knopf, &modell});
    return knopf;
}

QComboBox* Form2Fenster::NeueAuswahl(const char* name, Auswahlliste& modell)
{
    auto* liste = new QComboBox(flaeche_);
    liste->setObjectName(QLatin1String(name));
    liste->setEditable(modell.Editierbar);
    // Otherwise Enter in an editable list would add the typed text to its entries, and the list
    // would no longer match modell.Items.
    if (modell.Editierbar)
        liste->setInsertPolicy(QComboBox::NoInsert);
    liste->setMaxVisibleItems(modell.SichtbareEintraege);
    liste->setItemDelegate(new FesteEintragshoehe(modell.Eintragshoehe, liste));
    liste->setFocusPolicy(Qt::ClickFocus);
    liste->addItems(modell.Items);
    auswahlen_.push_back({liste, &modell});
    return liste;
}

// The step handler is copied into the connection and run through Ereignis, as the buttons' and
// menu commands' handlers are; its argument is true for the upper arrow.
Drehknopfwidget* Form2Fenster::NeuerDrehknopf(const char* name, const Drehknopf& modell,
                                              std::function<void(bool)> schritt)
{
    auto* knopf = new Drehknopfwidget(flaeche_);
    knopf->setObjectName(QLatin1String(name));
    connect(knopf, &Drehknopfwidget::schritt, this,
            [this, schritt](bool hoch) { Ereignis([schritt, hoch] { schritt(hoch); }); });
    drehknoepfe_.emplace_back(knopf, &modell);
    return knopf;
}

// Needs flaeche_ as the parent of the controls. The order of the calls is the stacking order, so
// moving a line changes which control covers another where they overlap.
void Form2Fenster::SteuerelementeAnlegen()
{
    // Created in stacking order: a later sibling lies above an earlier one.
    auto* hintergrund = new QWidget(flaeche_);
    hintergrund->setObjectName(QStringLiteral("ButtonHintergrund"));
    // A plain QWidget paints its palette's Window colour only with this switched on; without it
    // the silver set below would not show.
    hintergrund->setAutoFillBackground(true);
    const auto& platz = modell_.ButtonHintergrund;
    hintergrund->setGeometry(platz.Left, platz.Top, platz.Width, platz.Height);
    QPalette silber = hintergrund->palette();
    // Color is dereferenced, so the model must hold a colour for this control.
    silber.setColor(QPalette::Window, QtFarbe(*modell_.ButtonHintergrund.Color));
    hintergrund->setPalette(silber);

    // The handlers keep the address of the member and read designer_ only when they run. The
    // controls can therefore be created before the designer is set, but it must be set by the
    // first click.
    auto* d = &designer_;
    NeueBeschriftung("A_richtig", modell_.A_richtig, [d] { (*d)->A_richtigClick(); });
    NeueBeschriftung("B_Richtig", modell_.B_Richtig, [d] { (*d)->B_RichtigClick(); });
    NeueBeschriftung("D_Richtig", modell_.D_Richtig, [d] { (*d)->D_RichtigClick(); });
    NeueBeschriftung("C_Richtig", modell_.C_Richtig, [d] { (*d)->C_RichtigClick(); });
    NeueBeschriftung("Label1", modell_.Label1);
    NeueBeschriftung("Hinweis_3_Zeilen", modell_.Hinweis_3_Zeilen);
    NeueBeschriftung("LabelFragenZahl", modell_.LabelFragenZahl);
    NeueBeschriftung("Label2", modell_.Label2);
    NeueBeschriftung("Label3", modell_.Label3);
    NeueBeschriftung("Label4", modell_.Label4);
    NeueBeschriftung("Label5", modell_.Label5);
    NeueBeschriftung("Label6", modell_.Label6);
    NeueBeschriftung("Hinweis_richtige_Antwort", modell_.Hinweis_richtige_Antwort);

    NeuesZeilenfeld("E_AutorZeile", modell_.E_AutorZeile);
    NeuesZeilenfeld("E_TitelZeile", modell_.E_TitelZeile);
    // The text areas are kept in local variables because the Tab order at the end needs them in
    // another order than the one they are created in.
    auto* fragentext = NeuerTextbereich("Fragentext", modell_.Fragentext);
    fragenPointer_ = NeuesZeilenfeld("FragenPointer", modell_.FragenPointer);
    fragenPointer_->installEventFilter(this);
    NeuerDrehknopf("UpDownFragen", modell_.UpDownFragen, [d](bool hoch) { (*d)->UpDownFragenPfeil(hoch); });
    einfuegen_ = NeuerKnopf("Button_Frage_einfuegen", modell_.Button_Frage_einfuegen);
    einfuegen_->installEventFilter(this);
    connect(einfuegen_, &QPushButton::clicked, this, [this] { Ereignis([this] { designer_->Button_Frage_einfuegenClick(); }); });
    NeuesZeilenfeld("FragenZahlAnz", modell_.FragenZahlAnz);
    auto* ausschneiden = NeuerKnopf("Button_Frage_ausschneiden", modell_.Button_Frage_ausschneiden);
    connect(ausschneiden, &QPushButton::clicked, this,
            [this] { Ereignis([this] { designer_->Button_Frage_ausschneidenClick(); }); });
    NeuerDrehknopf("UpDown_Fragen_10", modell_.UpDown_Fragen_10, [d](bool hoch) { (*d)->UpDown_Fragen_10Pfeil(hoch); });
    NeuesZeilenfeld("FragenPointer10", modell_.FragenPointer10);
    NeuesZeilenfeld("E_DateiName", modell_.E_DateiName);
    auto* suchen = NeuerKnopf("Button_Suchen", modell_.Button_Suchen);
    connect(suchen, &QPushButton::clicked, this, [this] { Ereignis([this] { designer_->Button_SuchenClick(); }); });
    NeuesZeilenfeld("SuchBegriffE", modell_.SuchBegriffE);
    auto* min = NeueAuswahl("ComboBoxMin", modell_.ComboBoxMin);
    // The signal activated comes only from a choice by the user, so filling the list or setting
    // its index from code does not run ComboBoxMinChange. The same holds for ComboBoxMax below.
    connect(min, &QComboBox::activated, this, [this] { Ereignis([this] { designer_->ComboBoxMinChange(); }); });
    auto* max = NeueAuswahl("ComboBoxMax", modell_.ComboBoxMax);
    connect(max, &QComboBox::activated, this, [this] { Ereignis([this] { designer_->ComboBoxMaxChange(); }); });
    NeueAuswahl("ComboBoxFVerteilung", modell_.ComboBoxFVerteilung);
    auto* loeschen = NeuerKnopf("Button_Frage_loeschen", modell_.Button_Frage_loeschen);
    connect(loeschen, &QPushButton::clicked, this,
            [this] { Ereignis([this] { designer_->Button_Frage_loeschenClick(); }); });
    auto* antwortC = NeuerTextbereich("E_Antwort_C", modell_.E_Antwort_C);
    auto* antwortB = NeuerTextbereich("E_Antwort_B", modell_.E_Antwort_B);
    auto* antwortD = NeuerTextbereich("E_Antwort_D", modell_.E_Antwort_D);
    auto* antwortA = NeuerTextbereich("E_Antwort_A", modell_.E_Antwort_A);

    hilfeMemo_ = new QPlainTextEdit(flaeche_);
    hilfeMemo_->setObjectName(QStringLiteral("HilfeMemoEdit"));
    hilfeMemo_->setReadOnly(true);
    // In a scroll area the mouse events arrive at the viewport, so a filter on the text field
    // itself would miss them.
    hilfeMemo_->viewport()->installEventFilter(this);

    // The Tab key visits the question, then the answers in reading order.
    QWidget* folge[] = {fragentext, antwortA, antwortC, antwortB, antwortD, hilfeMemo_};
    // Links each widget to its successor, six widgets giving five links. The links must be made
    // from front to back, since each call places the second widget directly behind the first.
    for (size_t i = 0; i + 1 < std::size(folge); ++i)
        QWidget::setTabOrder(folge[i], folge[i + 1]);
}

// Builds the menu bar from the model's entries. The entries appear in the order of the calls, and
// each action is stored in befehle_ with the address of its model entry.
void Form2Fenster::MenueAnlegen()
{
    // Takes the command as a pointer to a Designer method and calls it on whatever designer_ holds
    // when the action is triggered. As ort is any widget, the same helper serves the drop-down
    // menu and the bar itself.
    const auto befehl = [this](QWidget* ort, const char* name, const Menuepunkt& punkt, auto handler) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        ort->addAction(a);
        connect(a, &QAction::triggered, this, [this, handler] { Ereignis([this, handler] { (designer_->*handler)(); }); });
        befehle_.emplace_back(a, &punkt);
        return a;
    };
    // The bar reads in the menu font like its drop-down menus, not in the window's own small font.
    menuBar()->setFont(QApplication::font("QMenu"));
    dateiMenue_ = menuBar()->addMenu(QString());
    dateiMenue_->menuAction()->setObjectName(QStringLiteral("Datei1"));
    // The menu's own title is an action too and is paired with its model entry like the commands,
    // but no handler is connected to it.
    befehle_.emplace_back(dateiMenue_->menuAction(), &modell_.Datei1);
    befehl(dateiMenue_, "ffnen1", modell_.ffnen1, &Designer::ffnen1Click);
    befehl(dateiMenue_, "Importieren1", modell_.Importieren1, &Designer::Importieren1Click);
    befehl(dateiMenue_, "Speichern1", modell_.Speichern1, &Designer::Speichern1Click);
    befehl(dateiMenue_, "Speichernunter1", modell_.Speichernunter1, &Designer::Speichernunter1Click);
    befehl(dateiMenue_, "Beenden1", modell_.Beenden1, &Designer::Beenden1Click);
    // "Hilfe" is itself the command: an entry of the menu bar without a menu.
    befehl(menuBar(), "HilfeFragendesigner", modell_.HilfeFragendesigner, &Designer::HilfeFragendesignerClick);
}

}  // namespace quivora
