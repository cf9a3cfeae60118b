// The game started full screen (switch V) with Qt's own dialogs on a screen of a
// projector's size: the open dialog, the exit box, the menu bar and the focus frame
// grow with the game screen, so that what they say can be read from the back of the
// class and nothing of it is cut.
#include "shell/spielfenster/Form1Fenster.h"
#include "shell/spielfenster/Spielflaeche.h"
#include "shell/spielfenster/Vollbild.h"
#include "shell/start/Programm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quivora::test {
namespace {

const QString kBeispiel = QStringLiteral("Allgemeinwissen.txt");

// What a file dialog shows, for a failure message.
QString Beschreibung(QWidget& dialog)
{
    QString text;
    if (auto* datei = qobject_cast<QFileDialog*>(&dialog))
        text += QStringLiteral(" in ") + datei->directory().path();
    for (QAbstractItemView* ansicht : dialog.findChildren<QAbstractItemView*>())
        if (ansicht->isVisible() && ansicht->model())
            text += QStringLiteral(", a view of %1 rows").arg(ansicht->model()->rowCount(ansicht->rootIndex()));
    return text;
}

// Runs bedienen with the first dialog of type D that comes up while the program waits,
// once bereit says it is ready to be looked at; bedienen must close it. A dialog that is
// not ready within 15 s, or not closed 10 s after, is closed unanswered, so that the test
// fails instead of waiting for ever.
template <typename D>
class Dialogwache {
public:
    Dialogwache(std::function<bool(D&)> bereit, std::function<void(D&)> bedienen)
        : bereit_(std::move(bereit)), bedienen_(std::move(bedienen))
    {
        uhr_.setInterval(10);
        QObject::connect(&uhr_, &QTimer::timeout, [this] {
            D* dialog = nullptr;
            for (QWidget* fenster : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<D*>(fenster); d && d->isVisible())
                    dialog = d;
            if (!dialog) {
                if (bedient_)
                    uhr_.stop();
                return;
            }
            if (!wartet_.isValid())
                wartet_.start();
            if (!bedient_ && bereit_(*dialog)) {
                bedient_ = true;
                wartet_.restart();
                bedienen_(*dialog);
            } else if (wartet_.hasExpired(bedient_ ? 10000 : 15000)) {
                ADD_FAILURE() << "the dialog " << dialog->windowTitle().toStdString()
                              << (bedient_ ? " did not close" : " was not ready") << Beschreibung(*dialog).toStdString();
                dialog->reject();
            }
        });
        uhr_.start();
    }
    bool Bedient() const { return bedient_; }

private:
    std::function<bool(D&)> bereit_;
    std::function<void(D&)> bedienen_;
    QTimer uhr_;
    QElapsedTimer wartet_;
    bool bedient_ = false;
};

// The view that lists the folder's entries: the visible item view whose rows are the
// folder's files (the side bar lists places, not files).
QAbstractItemView* Dateiliste(QFileDialog& dialog)
{
    for (QAbstractItemView* ansicht : dialog.findChildren<QAbstractItemView*>()) {
        if (!ansicht->isVisible() || !ansicht->model())
            continue;
        const QModelIndex wurzel = ansicht->rootIndex();
        for (int i = 0; i < ansicht->model()->rowCount(wurzel); ++i)
            if (ansicht->model()->index(i, 0, wurzel).data().toString() == kBeispiel)
                return ansicht;
    }
    return nullptr;
}

class Grossbild : public ::testing::Test {
protected:
    // Starts the game full screen without a question file: the open dialog comes up over
    // the full-screen window, in the folder of the bundled files. imDialog looks at it
    // before the bundled example is chosen.
    void Starten(const std::function<void(QFileDialog&)>& imDialog = {})
    {
        Dialogwache<QFileDialog> wache([](QFileDialog& d) { return Dateiliste(d) != nullptr; },
                                       [&](QFileDialog& d) {
                                           if (imDialog)
                                               imDialog(d);
                                           // The example chosen as Enter in the name field
                                           // would. The dialog writes a chosen file into
                                           // that field only while the field has no focus.
                                           if (QWidget* fokus = QApplication::focusWidget())
                                               fokus->clearFocus();
                                           d.selectFile(d.directory().filePath(kBeispiel));
                                           QMetaObject::invokeMethod(&d, "accept");
                                       });
        programm_ = std::make_unique<Programm>(QStringList{QStringLiteral("/V")});
        programm_->Starten();
        ASSERT_TRUE(QTest::qWaitFor([&] { return wache.Bedient(); }, 20000)) << "no open dialog with the bundled files";
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return programm_->Form1().Titelzeile.Caption.startsWith(u"Allgemeinwissen"); }, 10000))
            << "the bundled question file was not loaded";
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return Fenster().size() == Schirm().size(); }, 5000));
        Fenster().Darstellen();
    }
    void TearDown() override
    {
        if (programm_)
            Fenster().close();
    }

    Form1Fenster& Fenster() { return programm_->Spielfenster(); }
    // The command of that text in one of the menus of the menu bar.
    QAction* Befehl(QStringView text)
    {
        for (QAction* menue : Fenster().menuBar()->actions())
            if (menue->menu())
                for (QAction* befehl : menue->menu()->actions())
                    if (befehl->text().remove(u'&') == text)
                        return befehl;
        return nullptr;
    }
    // The game screen's scale in full screen: the measure everything else follows.
    qreal Faktor() { return Fenster().Flaeche().Abbildung().Faktor; }
    static QRect Schirm() { return QGuiApplication::primaryScreen()->geometry(); }

    std::unique_ptr<Programm> programm_;
};

TEST_F(Grossbild, DerOeffnenDialogWaechstMitUndZeigtDieDateinamenGanz)
{
    QSize groesse, ueblich;
    QStringList gekuerzt, gesehen;
    Starten([&](QFileDialog& dialog) {
        groesse = dialog.size();
        // The same dialog at the usual size.
        QFileDialog vergleich(nullptr, dialog.windowTitle(), dialog.directory().path());
        vergleich.setOption(QFileDialog::DontUseNativeDialog);
        ueblich = vergleich.sizeHint();
        QAbstractItemView* liste = Dateiliste(dialog);
        const QModelIndex wurzel = liste->rootIndex();
        for (int i = 0; i < liste->model()->rowCount(wurzel); ++i) {
            const QModelIndex name = liste->model()->index(i, 0, wurzel);
            gesehen << name.data().toString();
            // What the list gives the name against what its delegate needs to write it whole.
            if (liste->visualRect(name).width() < liste->sizeHintForIndex(name).width())
                gekuerzt << QStringLiteral("%1 (%2 of %3 px)")
                                .arg(name.data().toString())
                                .arg(liste->visualRect(name).width())
                                .arg(liste->sizeHintForIndex(name).width());
        }
    });
    ASSERT_GT(Faktor(), 1.1) << "the screen is larger than the window";
    EXPECT_TRUE(gesehen.contains(u"Beispiele")) << gesehen.join(u", ").toStdString();
    EXPECT_TRUE(gekuerzt.isEmpty()) << "cut names: " << gekuerzt.join(u", ").toStdString();
    // As large as the game screen's scale makes it, within the screen.
    const QSize erwartet = (ueblich * Faktor()).boundedTo(Schirm().size() * 9 / 10);
    EXPECT_GE(groesse.width(), erwartet.width() * 95 / 100)
        << groesse.width() << " x " << groesse.height() << ", usually " << ueblich.width() << " x "
        << ueblich.height() << ", scale " << Faktor();
    EXPECT_GE(groesse.height(), erwartet.height() * 95 / 100);
    EXPECT_LE(groesse.width(), Schirm().width());
    EXPECT_LE(groesse.height(), Schirm().height());
}

// The dialog remembers its columns' widths from one showing to the next: the larger
// ones of full screen must not be taken as the usual ones and grow again.
TEST_F(Grossbild, DieSpaltenWachsenBeiJedemOeffnenGleich)
{
    int ersteBreite = 0, zweiteBreite = 0;
    const auto nameBreite = [](QFileDialog& dialog) {
        QAbstractItemView* liste = Dateiliste(dialog);
        return liste->visualRect(liste->model()->index(0, 0, liste->rootIndex())).width();
    };
    Starten([&](QFileDialog& dialog) { ersteBreite = nameBreite(dialog); });
    QAction* oeffnen = Befehl(u"Fragendatei öffnen");
    ASSERT_TRUE(oeffnen);
    Dialogwache<QFileDialog> wache([](QFileDialog& d) { return Dateiliste(d) != nullptr; },
                                   [&](QFileDialog& dialog) {
                                       zweiteBreite = nameBreite(dialog);
                                       dialog.reject();
                                   });
    oeffnen->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wache.Bedient(); }, 20000));
    EXPECT_EQ(zweiteBreite, ersteBreite);
}

TEST_F(Grossbild, DieRueckfrageZumBeendenSchreibtIhrenTextInEineZeile)
{
    Starten();
    QAction* beenden = Befehl(u"Beenden");
    ASSERT_TRUE(beenden);
    int zeilenhoehe = 0, hoehe = 0, breite = 0, boxbreite = 0, textbreite = 0, rechts = 0;
    QString text;
    // Ready once the window has the width the box has fixed for itself.
    Dialogwache<QMessageBox> wache([](QMessageBox& b) { return b.width() == b.maximumWidth(); }, [&](QMessageBox& box) {
        for (QLabel* label : box.findChildren<QLabel*>())
            if (label->text() == box.text()) {
                text = label->text();
                zeilenhoehe = label->fontMetrics().lineSpacing();
                textbreite = label->fontMetrics().horizontalAdvance(text);
                hoehe = label->height();
                breite = label->width();
                rechts = label->geometry().right();
            }
        boxbreite = box.width();
        for (QAbstractButton* knopf : box.buttons())
            if (knopf->text().remove(u'&') == u"Nein")
                knopf->click();
    });
    beenden->trigger();
    ASSERT_TRUE(wache.Bedient());
    ASSERT_TRUE(Fenster().isVisible()) << "Nein keeps the program";
    ASSERT_FALSE(text.isEmpty());
    EXPECT_LT(hoehe, 2 * zeilenhoehe) << text.toStdString() << ": " << breite << " x " << hoehe << " px, one line "
                                      << zeilenhoehe << " px";
    // Whole: the label is as wide as its text, and the box holds the label.
    EXPECT_GE(breite, textbreite) << text.toStdString();
    EXPECT_LT(rechts, boxbreite) << "the box cuts its text off";
    EXPECT_LE(boxbreite, Schirm().width());
}

// The menu bar, a dropped-down menu and the focus frame against the same window at its
// usual size.
TEST_F(Grossbild, MenueleisteMenueUndFokusrahmenWachsenMitDerSpielflaeche)
{
    Starten();
    const qreal faktor = Faktor();
    QMenuBar* leiste = Fenster().menuBar();
    QMenu* menue = leiste->actions().constFirst()->menu();
    ASSERT_TRUE(menue);
    const auto zeilenhoehe = [&] {
        menue->ensurePolished();
        return menue->actionGeometry(menue->actions().constFirst()).height();
    };
    // The focus frame's width: orange columns from the left edge in the middle row of the
    // focused button.
    const auto rahmenbreite = [&] {
        auto* knopf = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (!knopf)
            return -1;
        const QImage bild = knopf->grab().toImage();
        int x = 0;
        while (x < bild.width() && bild.pixel(x, bild.height() / 2) == qRgb(255, 128, 0))
            ++x;
        return x;
    };
    const int leisteGross = leiste->height(), zeileGross = zeilenhoehe(), rahmenGross = rahmenbreite();

    Fenster().Vollbildmodus().Setzen(false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Fenster().width() < Schirm().width(); }, 5000));
    Fenster().Darstellen();
    const int leisteKlein = leiste->height(), zeileKlein = zeilenhoehe(), rahmenKlein = rahmenbreite();

    struct Fall {
        const char* was;
        int gross, klein;
    };
    for (const Fall& f : {Fall{"menu bar", leisteGross, leisteKlein}, Fall{"menu item", zeileGross, zeileKlein},
                          Fall{"focus frame", rahmenGross, rahmenKlein}}) {
        ASSERT_GT(f.klein, 0) << f.was;
        const qreal verhaeltnis = f.gross / qreal(f.klein);
        EXPECT_GT(verhaeltnis, 0.8 * faktor) << f.was << ": " << f.gross << " px in full screen, " << f.klein
                                             << " px usually, scale " << faktor;
        EXPECT_LT(verhaeltnis, 1.25 * faktor) << f.was << ": " << f.gross << " px in full screen, " << f.klein
                                              << " px usually, scale " << faktor;
    }
}

}  // namespace
}  // namespace quivora::test
