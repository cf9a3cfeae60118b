/*
 * Binds a window of Qt widgets to the plain data of a Form2Modell and passes the user's actions to
 * the Designer. The constructor makes each control once and lists it beside its model part;
 * afterwards only values are copied between the two. Clicks, keys and menu commands go through
 * Ereignis, which copies typed input into the model, runs the Designer's handler, shows any
 * exception in a box and then brings the widgets into line with the model through Zeichnen. The
 * model is thus the shared state: handlers change it, not the widgets. designer_ must be set
 * before Oeffnen is called or a command is triggered.
 */
#include "shell/Form2Fenster.h"

#include "designer/Designer.h"
#include "questions/Fehler.h"
#include "shell/DesignerDrehknopf.h"
#include "shell/Plattform.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>

#include <QMouseEvent>

#include <exception>

namespace quivora {
namespace {

// Outer frame of a window around its client area (borders, caption): the model
// gives outer sizes.
constexpr int kRahmenBreite = 16;
// An outer size of 816 by 639 in the model thus becomes a client area of 800 by 600.
constexpr int kRahmenHoehe = 39;

// The model separates lines by CR LF; the widgets by LF.
QString Anzeigetext(const QString& text)
{
    // CR LF pairs must go first: replacing lone CRs first would turn "a\r\nb" into "a\n\nb", with
    // an empty line too many.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    return t;
}

// The way back from Anzeigetext. It expects LF alone, as Rohtext delivers it; a text that already
// held CR LF would end up with CR CR LF.
QString Modelltext(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return t;
}

// The text as typed, line breaks as LF (keeps non-breaking blanks, unlike toPlainText).
QString Rohtext(const QTextEdit* feld)
{
    // The raw text marks a new paragraph with U+2029 and a soft break with U+2028; both become LF,
    // so the result can be compared directly with Anzeigetext.
    QString t = feld->document()->toRawText();
    for (QChar& c : t)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return t;
}

QRect Rechteck(const Steuerelement& s) { return QRect(s.Left, s.Top, s.Width, s.Height); }

// Brings the properties shared by all controls into line with the model. Each setter runs only on
// a difference, because this is called for every control after every event and needless setters
// would cost layout and repainting. With geometrie false the caller places the widget itself.
void Angleichen(QWidget* w, const Steuerelement& s, bool geometrie = true)
{
    if (geometrie && w->geometry() != Rechteck(s))
        w->setGeometry(Rechteck(s));
    // isHidden tells whether the widget itself was hidden; isVisible would also be false for every
    // child while the window is not shown yet, and the comparison would then be wrong.
    if (w->isHidden() == s.Visible)
        w->setVisible(s.Visible);
    if (w->isEnabled() != s.Enabled)
        w->setEnabled(s.Enabled);
    const QFont schrift = QtSchrift(s.Font);
    if (w->font() != schrift)
        w->setFont(schrift);
    const QString tipp = s.Hint;
    if (w->toolTip() != tipp)
        w->setToolTip(tipp);
}

// Sets text and background colour through the palette, written back only if it changed. Without a
// background colour the palette's background role stays as it is and the automatic fill is
// switched off, so a label lets what lies behind it show through.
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

// Keeps references to modell and dialoge, and the control lists keep pointers into modell, so both
// must outlive the window. Zeichnen comes last because it walks the lists filled by the two steps
// before it and gives the controls their texts, places and fonts.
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
}

Form2Fenster::~Form2Fenster() = default;

// A label takes part in clicks only if it is given a handler: the event filter then watches it and
// finds the handler by the label's address in klickHandler_. The model part is kept by address, so
// it must not move.
QLabel* Form2Fenster::NeueBeschriftung(const char* name, const Beschriftung& modell, std::function<void()> klick)
{
    auto* label = new QLabel(flaeche_);
    label->setObjectName(QLatin1String(name));
    label->setAlignment((modell.Zentriert ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (klick) {
        label->setProperty("klick", true);
        label->installEventFilter(this);
        label->setCursor(Qt::PointingHandCursor);
        klickHandler_[label] = std::move(klick);
    }
    beschriftungen_.push_back({label, &modell});
    return label;
}

// Frame, read-only state and focus policy are taken from the model once, here; the later drawing
// does not look at them again. Text, colours and geometry follow with each Zeichnen.
QLineEdit* Form2Fenster::NeuesZeilenfeld(const char* name, Feld& modell)
{
    auto* feld = new QLineEdit(flaeche_);
    feld->setObjectName(QLatin1String(name));
    feld->setFrame(modell.Rahmen);
    feld->setReadOnly(modell.ReadOnly);
    feld->setFocusPolicy(modell.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    feld->setTextMargins(0, 0, 0, 0);
    zeilenfelder_.push_back({feld, &modell});
    return feld;
}

QTextEdit* Form2Fenster::NeuerTextbereich(const char* name, Feld& modell)
{
    auto* feld = new QTextEdit(flaeche_);
    feld->setObjectName(QLatin1String(name));
    feld->setAcceptRichText(false);
    feld->setFrameShape(QFrame::NoFrame);
    // Without scroll bars the text always has the full width of the field, which is the width
    // Umbrechen reckons with.
    feld->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    feld->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    feld->setLineWrapMode(QTextEdit::WidgetWidth);
    feld->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    feld->setTabChangesFocus(true);
    // Margin and wrap mode must agree with those in Umbrechen, or the lines it works out would
    // break at other places than the ones on the screen.
    feld->document()->setDocumentMargin(kTextrand);
    QTextOption option = feld->document()->defaultTextOption();
    option.setAlignment(modell.Zentriert ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    feld->document()->setDefaultTextOption(option);
    feld->setFocusPolicy(modell.TabStop ? Qt::StrongFocus : Qt::ClickFocus);
    textbereiche_.push_back({feld, &modell});
    return feld;
}

// The parameter's type needs its namespace: within the class the plain name Steuerelement finds
// the method of that name. Click focus keeps the buttons out of the Tab order.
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
    // Pressing Enter in the edit line must not add the typed text to the list, whose entries
    // belong to the model.
    if (modell.Editierbar)
        liste->setInsertPolicy(QComboBox::NoInsert);
    liste->setMaxVisibleItems(modell.SichtbareEintraege);
    liste->setFocusPolicy(Qt::ClickFocus);
    liste->addItems(modell.Items);
    auswahlen_.push_back({liste, &modell});
    return liste;
}

Drehknopfwidget* Form2Fenster::NeuerDrehknopf(const char* name, const Drehknopf& modell,
                                              std::function<void(bool)> schritt)
{
    auto* knopf = new Drehknopfwidget(flaeche_);
    knopf->setObjectName(QLatin1String(name));
    // The spinner reports only the direction, true for up; the step itself is run inside Ereignis
    // like any other command.
    connect(knopf, &Drehknopfwidget::schritt, this,
            [this, schritt](bool hoch) { Ereignis([schritt, hoch] { schritt(hoch); }); });
    drehknoepfe_.emplace_back(knopf, &modell);
    return knopf;
}

void Form2Fenster::SteuerelementeAnlegen()
{
    // Created in stacking order: a later sibling lies above an earlier one.
    auto* hintergrund = new QWidget(flaeche_);
    hintergrund->setObjectName(QStringLiteral("ButtonHintergrund"));
    hintergrund->setAutoFillBackground(true);
    hintergrund->setGeometry(Rechteck(modell_.ButtonHintergrund));
    QPalette silber = hintergrund->palette();
    // The colour is optional in the model but is dereferenced here without a test, so this panel
    // must have one. It is in none of the lists, so later changes to its model part do not reach
    // the widget.
    silber.setColor(QPalette::Window, QtFarbe(*modell_.ButtonHintergrund.Color));
    hintergrund->setPalette(silber);

    // The handlers keep the address of the member, not its present value, so they use whatever
    // Designer is set at the moment of the click, even one set after construction.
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
    auto* fragentext = NeuerTextbereich("Fragentext", modell_.Fragentext);
    fragenPointer_ = NeuesZeilenfeld("FragenPointer", modell_.FragenPointer);
    fragenPointer_->installEventFilter(this);
    NeuerDrehknopf("UpDownFragen", modell_.UpDownFragen, [d](bool hoch) { (*d)->UpDownFragenPfeil(hoch); });
    einfuegen_ = NeuerKnopf("Button_Frage_einfuegen", modell_.Button_Frage_einfuegen);
    einfuegen_->installEventFilter(this);
    // The click reaches this handler after the mouse press has already been handled in
    // eventFilter, because animateClick there emits clicked a little later. Pressing the button by
    // mouse therefore runs two Designer handlers, first the one with the shift state, then this
    // one.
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
    // activated comes only from a choice by the user, not from setCurrentIndex in the drawing, so
    // showing the model cannot trigger the handler.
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
    // In a scrolling text widget the mouse events go to the viewport, so the filter must sit there
    // and not on the widget itself.
    hilfeMemo_->viewport()->installEventFilter(this);

    // The Tab key visits the question, then the answers in reading order.
    QWidget* folge[] = {fragentext, antwortA, antwortC, antwortB, antwortD, hilfeMemo_};
    // Each call links one pair, so six widgets need five calls. The order of creation, with answer
    // C first, would otherwise decide.
    for (size_t i = 0; i + 1 < std::size(folge); ++i)
        QWidget::setTabOrder(folge[i], folge[i + 1]);
}

void Form2Fenster::MenueAnlegen()
{
    // Makes one action, hangs it into a menu or straight into the menu bar, and lists it with its
    // model part. It gets no text here; FensterZeichnen supplies caption, visibility and enabled
    // state. The Designer method is held as a member pointer and called on designer_ only when the
    // action is triggered.
    const auto befehl = [this](QWidget* ort, const char* name, const Menuepunkt& punkt, auto handler) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        ort->addAction(a);
        connect(a, &QAction::triggered, this, [this, handler] { Ereignis([this, handler] { (designer_->*handler)(); }); });
        befehle_.emplace_back(a, &punkt);
        return a;
    };
    dateiMenue_ = menuBar()->addMenu(QString());
    dateiMenue_->menuAction()->setObjectName(QStringLiteral("Datei1"));
    befehle_.emplace_back(dateiMenue_->menuAction(), &modell_.Datei1);
    befehl(dateiMenue_, "ffnen1", modell_.ffnen1, &Designer::ffnen1Click);
    befehl(dateiMenue_, "Importieren1", modell_.Importieren1, &Designer::Importieren1Click);
    befehl(dateiMenue_, "Speichern1", modell_.Speichern1, &Designer::Speichern1Click);
    befehl(dateiMenue_, "Speichernunter1", modell_.Speichernunter1, &Designer::Speichernunter1Click);
    befehl(dateiMenue_, "Beenden1", modell_.Beenden1, &Designer::Beenden1Click);
    // "Hilfe" is itself the command: an entry of the menu bar without a menu.
    befehl(menuBar(), "HilfeFragendesigner", modell_.HilfeFragendesigner, &Designer::HilfeFragendesignerClick);
}

// Two separate events: the first ends with a Zeichnen, so a change to the model's Visible has
// already shown the window when it is raised and ErstesOeffnen runs. A box opened by the second
// step then has the window behind it.
void Form2Fenster::Oeffnen()
{
    Ereignis([this] { designer_->Anzeigen(); });
    raise();
    activateWindow();
    Ereignis([this] { designer_->ErstesOeffnen(); });
}

// The one way from a widget to the Designer. Input is copied in before the handler and the model
// is drawn after it, also when the handler failed, so that whatever it had changed by then is on
// the screen.
void Form2Fenster::Ereignis(const std::function<void()>& handler)
{
    // Only the outermost event reads the widgets. A nested one, arriving while a handler has a box
    // open, say, would copy the old text of a field over a value the handler has just put into the
    // model but not yet drawn.
    if (tiefe_ == 0)
        EingabenUebernehmen();
    ++tiefe_;
    try {
        handler();
    } catch (const Programmfehler& fehler) {
        // The box takes the mouse release: a held arrow must not repeat behind it.
        for (const auto& [knopf, m] : drehknoepfe_) {
            knopf->Hoch()->setDown(false);
            knopf->Runter()->setDown(false);
        }
        // The box is shown while tiefe_ is still raised, so events that arrive behind it count as
        // nested and do not read the fields, and closeEvent does nothing.
        dialoge_.Fehler(fehler.Text());
    } catch (const std::exception& fehler) {
        dialoge_.Fehler(QString::fromLocal8Bit(fehler.what()));
    }
    --tiefe_;
    Zeichnen();
}

void Form2Fenster::EingabenUebernehmen()
{
    // Read-only fields are filled by the model alone, so there is nothing to take back from them.
    for (const auto& [feld, m] : zeilenfelder_)
        if (!feld->isReadOnly())
            m->Caption = feld->text();
    for (const auto& [feld, m] : textbereiche_) {
        const QString text = Rohtext(feld);
        // An untouched text is left alone, so its line breaks stay as they were: "a\rb" is shown
        // as "a\nb" and, written back regardless, would become "a\r\nb" without the user having
        // typed anything.
        if (text != Anzeigetext(m->Caption))
            m->Caption = Modelltext(text);
    }
    for (const auto& [liste, m] : auswahlen_) {
        // The index is -1 when nothing is chosen. An editable list can also hold a text that is
        // not among its entries, so that text is kept separately in Caption.
        m->ItemIndex = liste->currentIndex();
        if (m->Editierbar)
            m->Caption = liste->currentText();
    }
}

// Values come before requests: setting a field's text drops its selection, so selecting all of it
// must come later, and a window about to be shown already has its new contents.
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
    for (const auto& [a, m] : befehle_) {
        if (a->text() != m->Caption)
            a->setText(m->Caption);
        if (a->isVisible() != m->Visible)
            a->setVisible(m->Visible);
        if (a->isEnabled() != m->Enabled)
            a->setEnabled(m->Enabled);
    }
    // Compared with the size last set from here, not with the window's actual size, so that a size
    // the user has given the window stays until the model asks for another. The position below
    // works the same way.
    if (modell_.OuterWidth != gesetztBreite_ || modell_.OuterHeight != gesetztHoehe_) {
        gesetztBreite_ = modell_.OuterWidth;
        gesetztHoehe_ = modell_.OuterHeight;
        resize(modell_.OuterWidth - kRahmenBreite, modell_.OuterHeight - kRahmenHoehe);
    }
    if (modell_.Left != gesetztLinks_ || modell_.Top != gesetztOben_) {
        gesetztLinks_ = modell_.Left;
        gesetztOben_ = modell_.Top;
        // No frame allowance here: for a window, move places the outer corner of the frame, which
        // is what the model gives.
        move(modell_.Left, modell_.Top);
    }
}

void Form2Fenster::SteuerelementeZeichnen()
{
    for (const auto& [label, m] : beschriftungen_) {
        // Text and font must be set before sizeHint is asked below, since the size follows from
        // both.
        const QString text = Anzeigetext(m->Caption);
        if (label->text() != text)
            label->setText(text);
        Angleichen(label, *m, false);
        FarbenAngleichen(label, QPalette::WindowText, m->Font, m->Color, QPalette::Window);
        // A label that sizes itself fits its text; the others keep their size unless
        // the substitute font makes the text a little wider, when they grow (about
        // their centre if centred) rather than cut it off.
        const QSize groesse = label->sizeHint();
        // With a model width of 100 and a text needing 107, a centred label moves its left edge by
        // 3 and its right edge by 4, since the division drops the half; a label aligned left gains
        // all 7 on the right. An AutoSize label keeps only its left and top from the model.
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
        // Setting even the same text would move the cursor to the end and clear selection and undo
        // history, so a field the user is typing in is touched only when the model differs.
        if (feld->text() != m->Caption)
            feld->setText(m->Caption);
    }
    for (const auto& [feld, m] : textbereiche_) {
        Angleichen(feld, *m);
        FarbenAngleichen(feld, QPalette::Text, m->Font, m->Color, QPalette::Base);
        const QString text = Anzeigetext(m->Caption);
        if (Rohtext(feld) != text)
            feld->setPlainText(text);
        // Angleichen has just set the tip from the model's Hint; it is taken away again for a
        // field whose hint is not to be shown.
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
        // Rebuilding the entries or moving the index makes the list emit change signals; none
        // should go out while it is only following the model.
        const QSignalBlocker sperre(liste);
        Angleichen(liste, *m);
        // A different number of entries rebuilds the list. With an equal number only changed
        // entries are rewritten, which keeps the current choice.
        if (liste->count() != m->Items.size()) {
            liste->clear();
            liste->addItems(m->Items);
        } else {
            for (int i = 0; i < m->Items.size(); ++i)
                if (liste->itemText(i) != m->Items[i])
                    liste->setItemText(i, m->Items[i]);
        }
        // An index past the end is shown as no choice: with 5 entries, 5 becomes -1. The next
        // outermost event then reads that -1 back into the model.
        const int index = m->ItemIndex < liste->count() ? m->ItemIndex : -1;
        if (liste->currentIndex() != index)
            liste->setCurrentIndex(index);
        // Must follow the index, because choosing an entry overwrites the edit line with that
        // entry's text.
        if (m->Editierbar && liste->currentText() != m->Caption)
            liste->setEditText(m->Caption);
    }
    for (const auto& [knopf, m] : drehknoepfe_)
        Angleichen(knopf, *m);

    Angleichen(hilfeMemo_, modell_.HilfeMemoEdit);
    // The last model text is remembered so that the help is set only when it changes; setting it
    // on each event would throw the reader back to the top.
    if (hilfeText_ != modell_.HilfeMemoEdit.Caption) {
        hilfeText_ = modell_.HilfeMemoEdit.Caption;
        hilfeMemo_->setPlainText(Anzeigetext(hilfeText_));
    }
}

void Form2Fenster::AnforderungenErfuellen()
{
    for (const auto& [feld, m] : zeilenfelder_) {
        if (!m->FokusAnfordern)
            continue;
        // A request is good for one time: it is cleared as it is served, so the next drawing does
        // not pull the focus back. If several fields ask at once, the last in the list keeps it.
        m->FokusAnfordern = false;
        feld->setFocus(Qt::OtherFocusReason);
        feld->selectAll();
    }
    // Handlers show or hide the window only by setting Visible in the model; it takes effect here,
    // at the end of the event.
    if (modell_.Visible != isVisible()) {
        if (modell_.Visible) {
            show();
            raise();
            activateWindow();
        } else {
            hide();
        }
    }
}

// Splits one line of text into the pieces the field would show under each other, without needing
// the widget. An empty line gives one empty piece, not none, so it still counts as a line.
QStringList Form2Fenster::Umbrechen(const Feld& feld, const QString& zeile) const
{
    // The field's own layout: its font, its width less the text margins, breaking at
    // word boundaries and inside words that are wider than the field.
    if (zeile.isEmpty())
        return {QString()};
    QTextLayout layout(zeile, QtSchrift(feld.Font));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal breite = feld.Width - 2 * kTextrand;
    QStringList teile;
    layout.beginLayout();
    // Each line must get its width before the next is created, because the width decides how much
    // text it takes and so where the next one starts. createLine returns an invalid line once the
    // text is used up.
    for (QTextLine linie = layout.createLine(); linie.isValid(); linie = layout.createLine()) {
        linie.setLineWidth(breite);
        teile << zeile.mid(linie.textStart(), linie.textLength());
    }
    layout.endLayout();
    return teile;
}

// Searches only the direct children of the surface, so the inner parts of a list or text field are
// not found; null when no control has that name.
QWidget* Form2Fenster::Steuerelement(const QString& name) const
{
    return flaeche_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

// Finds an action by its object name, the File menu's own entry "Datei1" included; null when there
// is none.
QAction* Form2Fenster::Menuebefehl(const QString& name) const
{
    for (const auto& [a, m] : befehle_)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

void Form2Fenster::closeEvent(QCloseEvent* ereignis)
{
    // The close box means "Zurück": with the designer gone the game window must come
    // back, or the program would have no window left.
    ereignis->ignore();
    // While a handler is still running, with a box open for example, the close box does nothing,
    // so the Designer is not ended in the middle of its own work.
    if (designer_ && tiefe_ == 0)
        Ereignis([this] { designer_->Beenden1Click(); });
}

bool Form2Fenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const auto typ = ereignis->type();
    // The filters are installed during construction, when no Designer is set yet; until there is
    // one, events take their normal course.
    if (!designer_)
        return QMainWindow::eventFilter(objekt, ereignis);
    if (objekt == einfuegen_ && typ == QEvent::MouseButtonPress) {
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
            // Ereignis first takes the number typed so far into the model, so the step starts from
            // what the field shows. The key is then consumed and does not reach the field.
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
            // As with a button, letting go outside cancels: on a label 100 wide, a release at x =
            // 120 runs nothing. The event is consumed either way.
            if (label->rect().contains(static_cast<QMouseEvent*>(ereignis)->position().toPoint()))
                Ereignis(it->second);
            return true;
        }
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

}  // namespace quivora
