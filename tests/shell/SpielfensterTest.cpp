// The game window on the offscreen platform: its size, every control's place and
// stacking, hit testing, and how events reach the handlers and the model the window.
#include "game/Stapel.h"
#include "Spielfenster.h"

#include "dateien/Fehler.h"

#include <QAction>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

namespace quivora::test {
namespace {

struct Platz {
    const char* name;
    QRect rechteck;
};

// Every control in stacking order, bottom first, with its place during play (the
// pointers at the start of a game, the answer and question labels at their 3-line tops).
const Platz kSteuerelemente[] = {
    {"Hintergrundbild", {0, 0, 800, 480}},   {"CGelb", {313, 323, 309, 65}},
    {"CGruen", {313, 323, 309, 65}},         {"Antwort_C", {340, 329, 257, 51}},
    {"DGelb", {313, 395, 309, 65}},          {"DGruen", {313, 395, 309, 65}},
    {"Antwort_D", {340, 401, 262, 51}},      {"BGelb", {4, 395, 309, 65}},
    {"BGruen", {4, 395, 309, 65}},           {"Antwort_B", {32, 401, 257, 51}},
    {"Click_C", {313, 323, 305, 65}},        {"AGelb", {4, 323, 309, 65}},
    {"AGruen", {4, 323, 309, 65}},           {"Antwort_A", {32, 329, 257, 51}},
    {"Anz_FZ1", {35, 250, 555, 54}},         {"Anz_FZ2", {35, 267, 555, 18}},
    {"Anz_FZ3", {35, 284, 555, 18}},         {"Gewinnzeiger", {632, 431, 162, 21}},
    {"ButtonHintergrund", {0, 479, 800, 121}}, {"Click_B", {4, 395, 305, 65}},
    {"Click_D", {313, 395, 304, 65}},        {"Joker_50_weg", {638, 442, 53, 36}},
    {"Joker_tel_weg", {691, 442, 53, 36}},   {"Joker_pub_weg", {744, 442, 54, 36}},
    {"Click_Jo_50", {640, 440, 49, 41}},     {"Click_Jo_Tel", {690, 440, 53, 41}},
    {"Click_Jo_Pub", {744, 440, 53, 41}},    {"Copyright2", {632, 21, 161, 18}},
    {"TitelZeileBack", {12, 104, 600, 40}},  {"Titelzeile", {21, 115, 582, 18}},
    {"Gewinntafel", {12, 160, 600, 57}},     {"SicherZeiger", {632, 305, 162, 21}},
    {"AutorZeile", {160, 83, 451, 18}},      {"GGAnzeiger", {36, 219, 220, 18}},
    {"Copyright1", {632, 3, 161, 18}},       {"Click_A", {4, 323, 305, 65}},
    {"Button_Frage", {40, 496, 73, 33}},     {"Button_Richtig", {136, 496, 73, 33}},
    {"Button_Ende", {680, 496, 97, 33}},     {"Button_nochmal", {512, 496, 153, 33}},
    {"Button_aufhoeren", {232, 496, 145, 33}}, {"HilfeMemo1", {1, 1, 798, 580}},
    {"Gewinnerliste", {104, 0, 665, 25}},    {"NamenEingabe", {232, 496, 265, 25}},
};
constexpr int kGemalte = 36;  // rows 1 to 36 are painted; the windowed controls follow

TEST_F(SpielfensterTest, FensterHatFesteGroesseUndTitel)
{
    EXPECT_EQ(Fenster().windowTitle(), QStringLiteral("Quivora"));
    EXPECT_EQ(Flaeche().size(), QSize(800, 550));
    EXPECT_EQ(Fenster().minimumSize(), Fenster().maximumSize());
    // The client area lies directly below the menu bar and fills the window's width.
    EXPECT_EQ(Flaeche().geometry().top(), Fenster().menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(Fenster().width(), 800);
    // The button strip fills the client area below y 479.
    EXPECT_GE(Flaeche().height(), 529);
}

TEST_F(SpielfensterTest, JedesSteuerelementStehtAnSeinemPlatzInSeinerSchicht)
{
    QStringList gemalt;
    for (int i = 0; i < kGemalte; ++i) {
        const Platz& p = kSteuerelemente[i];
        gemalt << QLatin1String(p.name);
        const Steuerelement* s = Flaeche().Element(QLatin1String(p.name));
        ASSERT_NE(s, nullptr) << p.name;
        EXPECT_EQ(QRect(s->Left, s->Top, s->Width, s->Height), p.rechteck) << p.name;
    }
    EXPECT_EQ(Stapelfolge(), gemalt);

    // The windowed controls lie above the painted area, in their own order, last on top
    // (those hidden at the start included, once they exist).
    QStringList erwartet;
    for (int i = kGemalte; i < int(std::size(kSteuerelemente)); ++i) {
        const Platz& p = kSteuerelemente[i];
        erwartet << QLatin1String(p.name);
        QWidget* w = Fenster().Fenstersteuerelement(QLatin1String(p.name));
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->geometry(), p.rechteck) << p.name;
    }
    QStringList fensterfolge;
    for (QObject* kind : Flaeche().children())
        if (auto* w = qobject_cast<QWidget*>(kind))
            fensterfolge << w->objectName();
    EXPECT_EQ(fensterfolge, erwartet);
}

TEST_F(SpielfensterTest, HilfetextVerdecktSpielUndKnoepfeListeUndNameBleibenDarueber)
{
    Modell().HilfeMemo1.Show();
    Modell().Gewinnerliste.Show();
    Modell().NamenEingabe.Show();
    Modell().Button_Frage.Show();
    Fenster().Zeichnen();
    const auto oben = [this](QPoint p) {
        QWidget* w = Flaeche().childAt(p);
        while (w && w->parentWidget() != &Flaeche())
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    };
    EXPECT_EQ(oben({400, 300}), QStringLiteral("HilfeMemo1"));
    EXPECT_EQ(oben({76, 512}), QStringLiteral("HilfeMemo1"));  // over "Frage"
    EXPECT_EQ(oben({400, 10}), QStringLiteral("Gewinnerliste"));
    EXPECT_EQ(oben({300, 505}), QStringLiteral("NamenEingabe"));
}

struct Treffer {
    QPoint punkt;
    const char* erwartet;
};

TEST_F(SpielfensterTest, MausGehtAnDasOebersteGezeigteSteuerelement)
{
    // A question is on screen: answers and pictures shown, jokers used and marked red.
    Modell().Antwort_A.Caption = QStringLiteral("Antworttext");
    for (Steuerelement* s : {&Modell().AGelb, &Modell().CGruen, &Modell().DGelb, &Modell().BGruen,
                             &Modell().Joker_50_weg, &Modell().Joker_tel_weg, &Modell().Joker_pub_weg})
        s->Show();
    Fenster().Zeichnen();

    const Treffer faelle[] = {
        {{150, 355}, "Click_A"},   // on the answer's text
        {{4, 323}, "Click_A"},     {{308, 387}, "Click_A"},
        {{313, 323}, "Click_C"},   {{617, 387}, "Click_C"},   {{460, 355}, "Click_C"},
        {{4, 395}, "Click_B"},     {{308, 459}, "Click_B"},   {{150, 427}, "Click_B"},
        {{313, 395}, "Click_D"},   {{616, 459}, "Click_D"},
        {{617, 459}, "DGelb"},     // Click_D is one pixel narrower than the picture below it
        {{310, 340}, "AGelb"},     // between the click areas, the picture lies on top
        {{664, 460}, "Click_Jo_50"},  // on the red mark of a used joker
        {{715, 460}, "Click_Jo_Tel"}, {{770, 460}, "Click_Jo_Pub"},
        {{639, 476}, "Joker_50_weg"},  // the mark reaches beyond the click area
        {{700, 10}, "Copyright1"}, {{700, 30}, "Copyright2"},
        {{300, 92}, "Hintergrundbild"},  // the hidden author line takes nothing
        {{400, 560}, "ButtonHintergrund"},
        {{300, 120}, "Titelzeile"},     {{14, 106}, "TitelZeileBack"},
    };
    for (const Treffer& t : faelle)
        EXPECT_EQ(Flaeche().Treffer(t.punkt), QLatin1String(t.erwartet)) << t.punkt.x() << "," << t.punkt.y();

    QSignalSpy spion(&Flaeche(), &Spielflaeche::mausGedrueckt);
    Druecken({150, 355}, Qt::RightButton);  // any mouse button
    Druecken({664, 460});
    ASSERT_EQ(spion.count(), 2);
    EXPECT_EQ(spion.at(0).at(0).toString(), QStringLiteral("Click_A"));
    EXPECT_EQ(spion.at(1).at(0).toString(), QStringLiteral("Click_Jo_50"));
}

TEST_F(SpielfensterTest, KlicksErreichenDieHandlerUndDasFensterZeigtDasModell)
{
    auto* frage = static_cast<QPushButton*>(Fenster().Fenstersteuerelement(QStringLiteral("Button_Frage")));
    auto* richtig = static_cast<QPushButton*>(Fenster().Fenstersteuerelement(QStringLiteral("Button_Richtig")));
    EXPECT_TRUE(richtig->isHidden());
    QTest::mouseClick(frage, Qt::LeftButton);
    EXPECT_FALSE(Modell().Anz_FZ1.Caption.isEmpty()) << "a question is on screen";

    Druecken({150, 355});  // the answer text of the upper-left field
    EXPECT_TRUE(Modell().AGelb.Visible);
    EXPECT_FALSE(richtig->isHidden());
    Druecken({460, 427});  // the choice moves to the lower-right field
    EXPECT_FALSE(Modell().AGelb.Visible);
    EXPECT_TRUE(Modell().DGelb.Visible);

    Druecken({664, 460});  // the 50:50 joker
    EXPECT_TRUE(Modell().Joker_50_weg.Visible);

    QTest::mouseClick(richtig, Qt::LeftButton);
    EXPECT_TRUE(richtig->isHidden());
    QTimer* t1 = Fenster().Zeitgeber(QStringLiteral("Timer1"));
    QTimer* t2 = Fenster().Zeitgeber(QStringLiteral("Timer2"));
    EXPECT_TRUE(t1->isActive() || t2->isActive()) << "the prize pointer moves";
    EXPECT_EQ((t1->isActive() ? t1 : t2)->interval(), 40);
}

TEST_F(SpielfensterTest, EinSpielMitKlicksZeigtGelbGruenZeigerUndTafel)
{
    // Per slot: where the player clicks, and a spot of the field's interior away from the text.
    const QPoint klick[] = {{}, {150, 355}, {150, 427}, {460, 355}, {460, 427}};
    const QPoint innen[] = {{}, {60, 372}, {60, 444}, {370, 372}, {370, 444}};
    const auto farbe = [](const QImage& bild, QPoint p) { return bild.pixel(p) & 0xffffff; };

    QTest::mouseClick(Fenster().Fenstersteuerelement(QStringLiteral("Button_Frage")), Qt::LeftButton);
    const int richtig = programm_->Zustand().RichtigeAntwort;
    ASSERT_GE(richtig, 1);
    ASSERT_LE(richtig, 4);
    const int falsch = richtig % 4 + 1;

    Druecken(klick[falsch]);
    EXPECT_EQ(farbe(Bild(), innen[falsch]), 0xffff00u) << "the chosen field turns yellow";
    Druecken(klick[richtig]);
    QImage bild = Bild();
    EXPECT_EQ(farbe(bild, innen[richtig]), 0xffff00u);
    EXPECT_EQ(farbe(bild, innen[falsch]), 0xffffffu) << "the yellow moves with the choice";

    QTest::mouseClick(Fenster().Fenstersteuerelement(QStringLiteral("Button_Richtig")), Qt::LeftButton);
    EXPECT_EQ(farbe(Bild(), innen[richtig]), 0x00ff00u) << "the right field turns green";

    // The climb, tick by tick, to the 100 € row.
    int ticks = 0;
    while (Modell().Timer1.Enabled && ticks < 100) {
        Fenster().Ereignis([this] { programm_->SpielLogik().Timer1Timer(); });
        ++ticks;
    }
    EXPECT_EQ(ticks, 26);
    EXPECT_EQ(farbe(Bild(), QPoint(700, 406)), 0xffff27u) << "the prize pointer on the 100 € row";

    QTest::mouseClick(Fenster().Fenstersteuerelement(QStringLiteral("Button_aufhoeren")), Qt::LeftButton);
    bild = Bild();
    EXPECT_EQ(farbe(bild, QPoint(16, 164)), 0xffffffu) << "the board";
    int schwarz = 0;
    for (int y = 160; y < 217; ++y)
        for (int x = 12; x < 612; ++x)
            schwarz += farbe(bild, QPoint(x, y)) == 0;
    EXPECT_GT(schwarz, 200) << "the amount on the board";
    EXPECT_TRUE(Fenster().Fenstersteuerelement(QStringLiteral("Button_nochmal"))->isVisible());
}

TEST_F(SpielfensterTest, EingabetasteDruecktDenKnopfMitDemFokus)
{
    QWidget* frage = Fenster().Fenstersteuerelement(QStringLiteral("Button_Frage"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster()));
    EXPECT_EQ(QApplication::focusWidget(), frage) << "the window starts with the focus on \"Frage\"";
    QTest::keyClick(frage, Qt::Key_Return);
    EXPECT_FALSE(Modell().Anz_FZ1.Caption.isEmpty()) << "a question is on screen";
}

TEST_F(SpielfensterTest, ZeitgeberLaufenWieImModell)
{
    for (const char* name : {"Timer1", "Timer2", "KurzAnzeige"})
        EXPECT_FALSE(Fenster().Zeitgeber(QLatin1String(name))->isActive()) << name;
    Modell().KurzAnzeige.Enabled = true;
    Fenster().Zeichnen();
    QTimer* kurz = Fenster().Zeitgeber(QStringLiteral("KurzAnzeige"));
    EXPECT_TRUE(kurz->isActive());
    EXPECT_EQ(kurz->interval(), 100);
    Modell().KurzAnzeige.Enabled = false;
    Fenster().Zeichnen();
    EXPECT_FALSE(kurz->isActive());
}

TEST_F(SpielfensterTest, MenueleisteSchreibtWieIhreMenues)
{
    // The window's own small font stays with the window; the bar reads like the menus.
    const QFontInfo leiste(Fenster().menuBar()->font());
    const QFontInfo menue(Fenster().Menuebefehl(QStringLiteral("Datei1"))->menu()->font());
    EXPECT_EQ(leiste.family(), menue.family());
    EXPECT_EQ(leiste.pixelSize(), menue.pixelSize());
}

// Both windows keep their menu bar inside them, also where the desktop offers a bar of
// its own for programs' menus: in full screen in front of a class the menu stays
// reachable at the top of the screen.
TEST_F(SpielfensterTest, MenueleistenBleibenInIhrenFenstern)
{
    // Only a desktop with such a bar would take them; this platform has none, so the
    // program's own choice is checked as well.
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
    EXPECT_FALSE(Fenster().menuBar()->isNativeMenuBar());
    EXPECT_FALSE(programm_->Designerfenster().menuBar()->isNativeMenuBar());
}

TEST_F(SpielfensterTest, MenueleisteFolgtDemModell)
{
    QMenuBar* leiste = Fenster().menuBar();
    QStringList oben;
    for (QAction* a : leiste->actions())
        oben << a->objectName();
    EXPECT_EQ(oben, (QStringList{"Datei1", "Bestenliste2", "Klasse1", "Hilfe1"}));
    EXPECT_EQ(Fenster().Menuebefehl(QStringLiteral("Datei1"))->text(), QStringLiteral("Datei"));
    EXPECT_EQ(Fenster().Menuebefehl(QStringLiteral("Hilfe1"))->text(), QStringLiteral("Hilfe"));
    EXPECT_EQ(Fenster().Menuebefehl(QStringLiteral("Hilfe1"))->menu(), nullptr) << "Hilfe is itself the command";

    QStringList datei;
    for (QAction* a : Fenster().Menuebefehl(QStringLiteral("Datei1"))->menu()->actions())
        datei << a->text();
    EXPECT_EQ(datei, (QStringList{"Fragendatei öffnen", "Fragendatei bearbeiten", "Schriftart", "Beenden"}));

    // Started with D, without F and B.
    EXPECT_FALSE(Fenster().Menuebefehl(QStringLiteral("Fragendateiauswaehlen1"))->isEnabled());
    EXPECT_FALSE(Fenster().Menuebefehl(QStringLiteral("Fragendateibearbeiten1"))->isVisible());
    EXPECT_FALSE(Fenster().Menuebefehl(QStringLiteral("Bestenliste2"))->isVisible());

    Modell().Bestenliste2.Visible = true;
    Modell().speichern1.Enabled = false;
    Fenster().Zeichnen();
    EXPECT_TRUE(Fenster().Menuebefehl(QStringLiteral("Bestenliste2"))->isVisible());
    EXPECT_FALSE(Fenster().Menuebefehl(QStringLiteral("speichern1"))->isEnabled());

    Fenster().Menuebefehl(QStringLiteral("Hilfe1"))->trigger();
    auto* memo = static_cast<QPlainTextEdit*>(Fenster().Fenstersteuerelement(QStringLiteral("HilfeMemo1")));
    EXPECT_TRUE(memo->isVisible());
    EXPECT_TRUE(memo->isReadOnly());
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_FALSE(memo->isVisible()) << "a click on the help text hides it";
}

TEST_F(SpielfensterTest, ProgrammfehlerZeigtDenFehlerkastenUndDasFensterWirdGezeichnet)
{
    Fenster().Ereignis([this] {
        Modell().Titelzeile.Caption = QStringLiteral("vor dem Fehler");
        throw KonvertierungsFehler(QStringLiteral("x7"));
    });
    ASSERT_FALSE(dialoge_.Protokoll.empty());
    EXPECT_EQ(dialoge_.Protokoll.back().Art, QStringLiteral("Fehler"));
    EXPECT_EQ(dialoge_.Protokoll.back().Text, QStringLiteral("'x7' ist kein gültiger Integerwert"));
    EXPECT_EQ(Modell().Titelzeile.Caption, QStringLiteral("vor dem Fehler")) << "work done before the throw stays";
}

TEST_F(SpielfensterTest, NamensfeldBegrenztNurDasTippen)
{
    auto* feld = static_cast<QLineEdit*>(Fenster().Fenstersteuerelement(QStringLiteral("NamenEingabe")));
    Modell().NamenEingabe.Caption = QStringLiteral("Gib hier deinen Namen ein!");
    Modell().NamenEingabe.Show();
    Modell().NamenEingabe.FokusAnfordern = true;
    Fenster().Zeichnen();
    EXPECT_EQ(feld->text(), QStringLiteral("Gib hier deinen Namen ein!")) << "the prompt is shown whole";
    EXPECT_EQ(feld->selectedText(), feld->text()) << "taking the focus selects the whole text";
    QTest::keyClicks(feld, QStringLiteral("Annabella Mustermann"));
    EXPECT_EQ(feld->text(), QStringLiteral("Annabella Muste"));
    EXPECT_FALSE(Modell().NamenEingabe.FokusAnfordern) << "the request is carried out once";
    // What the player typed reaches the model before the next handler runs.
    Fenster().Ereignis([] {});
    EXPECT_EQ(Modell().NamenEingabe.Caption, QStringLiteral("Annabella Muste"));
}

// A paste is held to the limit as typing is, and characters the list file cannot hold
// stay out with a hint; the prompt itself may still be shortened.
TEST_F(SpielfensterTest, NamensfeldHaeltAuchEingefuegtesInDenGrenzen)
{
    auto* feld = static_cast<QLineEdit*>(Fenster().Fenstersteuerelement(QStringLiteral("NamenEingabe")));
    const QString prompt = QStringLiteral("Gib hier deinen Namen ein!");
    struct Fall {
        const char* name;
        QString vorher;   // the field's text; the prompt is wholly selected, any other text not
        QString einfuegen;
        QString nachher;
        bool hinweis;
    };
    const Fall faelle[] = {
        {"20 Zeichen über den Prompt", prompt, QStringLiteral("Maximiliane Musterfr"), QStringLiteral("Maximiliane Mus"), false},
        {"100 000 Zeichen über den Prompt", prompt, QString(100000, u'x'), QString(15, u'x'), false},
        {"an einen Namen angehängt", QStringLiteral("Anna"), QStringLiteral("-Lena Mustermann"), QStringLiteral("Anna-Lena Muste"), false},
        {"Zeichen außerhalb von Windows-1252", prompt, QStringLiteral("Zoë Жук 😀 Li"), QStringLiteral("Zoë   Li"), true},
        {"nur solche Zeichen", QStringLiteral("Ann"), QStringLiteral("Ж"), QStringLiteral("Ann"), true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QToolTip::hideText();
        Modell().NamenEingabe.Caption = f.vorher;
        Modell().NamenEingabe.Show();
        Modell().NamenEingabe.FokusAnfordern = true;
        Fenster().Zeichnen();
        if (f.vorher == prompt)
            feld->selectAll();
        else
            feld->end(false);
        QGuiApplication::clipboard()->setText(f.einfuegen);
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(feld->text(), f.nachher);
        EXPECT_EQ(QToolTip::isVisible(), f.hinweis);
        if (f.hinweis) {
            EXPECT_EQ(QToolTip::text(), QStringLiteral("Dieses Zeichen kann die Bestenliste nicht speichern."));
        }
        Modell().NamenEingabe.Caption = feld->text();
    }
    QKeyEvent getippt(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ж"));
    QApplication::sendEvent(feld, &getippt);
    EXPECT_EQ(feld->text(), QStringLiteral("Ann")) << "typed, too";

    // The prompt, longer than the limit, can still be shortened.
    Modell().NamenEingabe.Caption = prompt;
    Fenster().Zeichnen();
    feld->end(false);
    QTest::keyClick(feld, Qt::Key_Backspace);
    EXPECT_EQ(feld->text(), prompt.chopped(1));
}

TEST_F(SpielfensterTest, GewinnerlisteKlapptAufUndEineWahlErreichtDenHandler)
{
    auto* liste = static_cast<QComboBox*>(Fenster().Fenstersteuerelement(QStringLiteral("Gewinnerliste")));
    Fenster().Menuebefehl(QStringLiteral("anzeigen1"))->trigger();
    EXPECT_TRUE(liste->isVisible());
    EXPECT_EQ(liste->count(), 17);
    EXPECT_TRUE(liste->view()->isVisible()) << "the list is dropped down";
    EXPECT_EQ(liste->maxVisibleItems(), 17);
    EXPECT_EQ(QFontInfo(liste->font()).family(), QStringLiteral("Liberation Mono"));
    liste->hidePopup();
    liste->setCurrentIndex(2);  // the player picks place 2
    emit liste->activated(2);
    EXPECT_FALSE(liste->isVisible()) << "picking an entry hides the list";
    EXPECT_EQ(Modell().Gewinnerliste.ItemIndex, 2);
}

TEST_F(SpielfensterTest, HinweiseUndMauszeigerDerSteuerelemente)
{
    const struct {
        QPoint punkt;
        const char* hinweis;
        Qt::CursorShape zeiger;
    } faelle[] = {
        {{664, 460}, "50:50-Joker", Qt::ArrowCursor},
        {{715, 460}, "Telefon-Joker", Qt::ArrowCursor},
        {{770, 460}, "Nächste-Frage-Joker", Qt::ArrowCursor},
        {{700, 30}, "", Qt::BusyCursor},
        {{700, 10}, "", Qt::PointingHandCursor},
    };
    for (const auto& f : faelle) {
        QTest::mouseMove(&Flaeche(), f.punkt);
        EXPECT_EQ(Flaeche().cursor().shape(), f.zeiger) << f.punkt.x() << "," << f.punkt.y();
        QHelpEvent frage(QEvent::ToolTip, f.punkt, Flaeche().mapToGlobal(f.punkt));
        QApplication::sendEvent(&Flaeche(), &frage);
        const QString gezeigt = QToolTip::isVisible() ? QToolTip::text() : QString();
        EXPECT_EQ(gezeigt, QString::fromUtf8(f.hinweis)) << f.punkt.x() << "," << f.punkt.y();
        QToolTip::hideText();
        static_cast<void>(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    }
}

TEST_F(SpielfensterTest, VerweisOeffnetDasHandbuch)
{
    EXPECT_EQ(Modell().Copyright1.Caption, QStringLiteral("Handbuch"));
    Druecken({700, 10});
    ASSERT_EQ(geoeffnet_.size(), 1);
    EXPECT_TRUE(geoeffnet_[0].startsWith(u"file:///"));
    EXPECT_TRUE(geoeffnet_[0].endsWith(u"/handbuch/handbuch.html"));
    // The help text names the same handbook as the link, where it really lies.
    const QString datei = QUrl(geoeffnet_[0]).toLocalFile();
    EXPECT_TRUE(QFileInfo(datei).isFile()) << datei.toStdString();
    Fenster().Menuebefehl(QStringLiteral("Hilfe1"))->trigger();
    EXPECT_TRUE(Modell().HilfeMemo1.Caption.contains(QStringLiteral("\r\nQuivora-Hilfedatei, ") + QDir::toNativeSeparators(datei) + QStringLiteral("\r\n")))
        << Modell().HilfeMemo1.Caption.toStdString();

    Modell().Copyright1Adresse.clear();  // an empty address does nothing
    Druecken({700, 10});
    EXPECT_EQ(geoeffnet_.size(), 1);
}

// Where no browser opens the handbook, a box names its file: at once when the opener
// fails, later when it finds out only afterwards; and in other words when the file is
// missing.
TEST_F(SpielfensterTest, OhneBrowserNenntEinKastenDieHandbuchdatei)
{
    const QString datei = QUrl(Modell().Copyright1Adresse).toLocalFile();
    std::function<void()> spaeter;
    const struct {
        bool gestartet;
        bool spaeterGescheitert;
        const char* adresse;  // empty: the handbook's own
        const char* anfang;   // empty: no box
    } faelle[] = {
        {false, false, "", "Das Handbuch ließ sich nicht im Browser öffnen. Sie finden es in der Datei\n"},
        {true, true, "", "Das Handbuch ließ sich nicht im Browser öffnen. Sie finden es in der Datei\n"},
        {true, false, "", ""},
        {false, false, "file:///fehlt/handbuch.html", "Das Handbuch ist auf diesem Rechner nicht installiert. Es gehört in die Datei\n"},
    };
    for (const auto& f : faelle) {
        dialoge_.Protokoll.clear();
        if (*f.adresse)
            Modell().Copyright1Adresse = QString::fromUtf8(f.adresse);
        Fenster().Adressoeffner = [&](const QString&, const std::function<void()>& gescheitert) {
            spaeter = gescheitert;
            return f.gestartet;
        };
        Druecken({700, 10});
        if (f.spaeterGescheitert)
            spaeter();
        const QString erwartet = QString::fromUtf8(f.anfang);
        if (erwartet.isEmpty()) {
            EXPECT_TRUE(dialoge_.Protokoll.empty());
            continue;
        }
        ASSERT_EQ(dialoge_.Protokoll.size(), 1u) << f.adresse;
        EXPECT_EQ(dialoge_.Protokoll[0].Art, QStringLiteral("Information"));
        EXPECT_TRUE(dialoge_.Protokoll[0].Text.startsWith(erwartet)) << dialoge_.Protokoll[0].Text.toStdString();
        EXPECT_TRUE(dialoge_.Protokoll[0].Text.contains(*f.adresse ? QStringLiteral("/fehlt/handbuch.html") : datei))
            << dialoge_.Protokoll[0].Text.toStdString();
    }
}

TEST_F(SpielfensterTest, MauszeigerSpringtAufDenFrageknopf)
{
    programm_->SpielLogik().MauszeigerAnfordern = true;
    Fenster().Zeichnen();
    EXPECT_FALSE(programm_->SpielLogik().MauszeigerAnfordern);
    EXPECT_EQ(QCursor::pos(), Flaeche().mapToGlobal(QPoint(76, 512)));
}

}  // namespace
}  // namespace quivora::test
