// The program's modal dialogs with Qt: German texts in Qt's own dialogs.
#include "game/Stapel.h"
#include "Spielfenster.h"

#include "shell/dialoge/QtDialoge.h"
#include "shell/dialoge/SchriftDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QGroupBox>
#include <QAction>
#include <QLabel>
#include <QTimer>

#include <functional>
#include <map>

namespace quivora::test {
namespace {

// Calls bedienen with the modal dialog that aufruf opens, as soon as it is shown;
// bedienen must close it. Fails the test when no dialog comes up.
template <typename Aufruf>
auto MitDialog(Aufruf aufruf, const std::function<void(QDialog&)>& bedienen)
{
    bool bedient = false;
    // A modal dialog holds up the caller until it closes, so the work is done from a timer, which
    // goes on firing in the dialog's own event loop.
    QTimer wache;
    wache.setInterval(10);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Ticks before the dialog is visible do nothing, and the next one tries again 10 ms later.
        if (!dialog || !dialog->isVisible() || bedient)
            return;
        // Set before bedienen runs: should bedienen process events itself, a further tick must not
        // work the dialog a second time.
        bedient = true;
        wache.stop();
        bedienen(*dialog);
        // Closes a dialog that bedienen left open, for instance after a failed ASSERT or when it
        // only read the texts. Otherwise aufruf would not return and the test would hang.
        if (dialog->isVisible())
            dialog->reject();
    });
    wache.start();
    // Returns only when the dialog is closed. The result is stored, so aufruf must return a value;
    // a call without one has to be wrapped, as Schriftart does.
    auto ergebnis = aufruf();
    EXPECT_TRUE(bedient) << "no dialog came up";
    return ergebnis;
}

// Takes out the mark for the keyboard shortcut, so that "&Abbrechen" compares equal to
// "Abbrechen".
QString OhneKuerzel(QString text) { return text.remove(u'&'); }

// Finds buttons inside a button box at any depth; a button placed elsewhere in the dialog is not
// listed.
QStringList Knopftexte(const QDialog& dialog)
{
    QStringList texte;
    for (const QDialogButtonBox* leiste : dialog.findChildren<QDialogButtonBox*>())
        for (const QAbstractButton* knopf : leiste->buttons())
            texte << OhneKuerzel(knopf->text());
    return texte;
}

// Collects labels and the titles of group boxes in one list, so a test need not know which of the
// two carries a text.
QStringList Beschriftungen(const QDialog& dialog)
{
    QStringList texte;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texte << OhneKuerzel(label->text());
    for (const QGroupBox* gruppe : dialog.findChildren<QGroupBox*>())
        texte << OhneKuerzel(gruppe->title());
    return texte;
}

// Qt's German texts are loaded for German explicitly, whatever the machine's locale.
TEST(Dialoge, OeffnenUndSpeichernSprechenDeutsch)
{
    QtDialoge dialoge;
    // Filled while the dialog is open and checked afterwards, as the dialog may no longer exist
    // once MitDialog has returned.
    QStringList knoepfe, labels;
    MitDialog([&] { return dialoge.Oeffnen(QDir::tempPath(), QStringLiteral("FragenDatei|*.txt")); },
              [&](QDialog& d) {
                  knoepfe = Knopftexte(d);
                  labels = Beschriftungen(d);
              });
    EXPECT_TRUE(knoepfe.contains(u"Öffnen")) << knoepfe.join(u", ").toStdString();
    EXPECT_TRUE(knoepfe.contains(u"Abbrechen")) << knoepfe.join(u", ").toStdString();
    EXPECT_TRUE(labels.contains(u"Dateiname:")) << labels.join(u", ").toStdString();
    // The German texts being present does not rule out a half translated dialog, so the English
    // ones must also be absent.
    for (const char* englisch : {"Open", "Cancel", "File name:", "Look in:"}) {
        EXPECT_FALSE(knoepfe.contains(QLatin1String(englisch))) << englisch;
        EXPECT_FALSE(labels.contains(QLatin1String(englisch))) << englisch;
    }

    // Overwrites the button texts of the first dialog; labels still holds those of the open dialog
    // and is not used again.
    MitDialog([&] { return dialoge.Speichern(QDir::tempPath(), QStringLiteral("FragenDatei|*.txt"), QStringLiteral("txt")); },
              [&](QDialog& d) { knoepfe = Knopftexte(d); });
    EXPECT_TRUE(knoepfe.contains(u"Speichern")) << knoepfe.join(u", ").toStdString();
    EXPECT_TRUE(knoepfe.contains(u"Abbrechen")) << knoepfe.join(u", ").toStdString();
}


// The whole program with Qt's real dialogs, started on the small test file.
class MitQtDialogen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner_.isValid());
        const QString datei = ordner_.filePath(QStringLiteral("Testshow.txt"));
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kTestshow);
        f.close();
        // No dialogs are passed here, unlike in the tests with FakeDialoge, so the program works
        // with its real ones.
        programm_ = std::make_unique<Programm>(QStringList{QStringLiteral("/D") + datei});
        programm_->Starten();
        // The title caption changes once the file is loaded, so it serves as the sign that the
        // test may begin.
        ASSERT_TRUE(QTest::qWaitFor([this] { return Modell().Titelzeile.Caption.startsWith(u"Testshow"); }, 5000));
    }

    Form1Modell& Modell() { return programm_->Form1(); }

    // "Datei › Schriftart", with bedienen working the dialog.
    void Schriftart(const std::function<void(SchriftDialog&)>& bedienen)
    {
        QAction* befehl = programm_->Spielfenster().Menuebefehl(QStringLiteral("Schriftart1"));
        ASSERT_NE(befehl, nullptr);
        // Triggering the command returns nothing, so the lambda gives back 0 to satisfy MitDialog.
        MitDialog(
            [&] {
                befehl->trigger();
                return 0;
            },
            [&](QDialog& d) {
                auto* dialog = qobject_cast<SchriftDialog*>(&d);
                // ASSERT leaves only this lambda; MitDialog then closes the dialog, and the test
                // goes on with the failure recorded.
                ASSERT_NE(dialog, nullptr) << d.metaObject()->className();
                bedienen(*dialog);
            });
    }

    // The font of every painted control, by name.
    std::map<QString, Schrift> Schriften()
    {
        std::map<QString, Schrift> schriften;
        // The fonts are copied into the map, so a map taken earlier keeps the old state when the
        // dialog changes the controls.
        for (const QString& name : Stapelfolge())
            schriften[name] = programm_->Spielfenster().Flaeche().Element(name)->Font;
        return schriften;
    }

    // Declared before the program, so the folder is removed only after the program is gone.
    QTemporaryDir ordner_;
    std::unique_ptr<Programm> programm_;
};

TEST_F(MitQtDialogen, SchriftdialogWaehltDieFarbeDerSiebenTexte)
{
    const QStringList sieben{"Antwort_A", "Antwort_B", "Antwort_C", "Antwort_D", "Anz_FZ1", "Anz_FZ2", "Anz_FZ3"};
    // Taken before the dialog opens, as the measure for what may change.
    const std::map<QString, Schrift> vorher = Schriften();
    const QColor rot(255, 0, 0);

    Schriftart([&](SchriftDialog& dialog) {
        const QStringList texte = Beschriftungen(dialog);
        // These texts are read as UTF-8 because of the umlaut and the ß in "Größe"; the English
        // ones below are plain ASCII, for which QLatin1String is enough.
        for (const char* deutsch : {"Schriftart", "Schriftstil", "Größe", "Effekte", "Beispiel", "Farbe:"})
            EXPECT_TRUE(texte.contains(QString::fromUtf8(deutsch))) << deutsch << ": " << texte.join(u", ").toStdString();
        for (const char* englisch : {"Font style", "Size", "Effects", "Sample"})
            EXPECT_FALSE(texte.contains(QLatin1String(englisch))) << englisch;
        EXPECT_TRUE(Knopftexte(dialog).contains(u"Abbrechen"));

        EXPECT_EQ(dialog.Farbe(), QColor(0, 0, 0)) << "starts on the labels' colour";
        // The entry is looked up by its name, so the order of the list does not matter.
        dialog.Farbliste()->setCurrentIndex(dialog.Farbliste()->findText(QStringLiteral("Rot")));
        dialog.accept();
    });
    // Compares the whole font of every painted control. The seven texts may differ from before in
    // colour only, and all others not at all.
    for (const auto& [name, schrift] : Schriften()) {
        Schrift erwartet = vorher.at(name);
        if (sieben.contains(name))
            erwartet.Farbe_ = Farbe{255, 0, 0};
        EXPECT_EQ(schrift, erwartet) << name.toStdString();
    }

    // The second time the dialog starts on the colour chosen; Cancel keeps it.
    Schriftart([&](SchriftDialog& dialog) {
        EXPECT_EQ(dialog.Farbe(), rot);
        dialog.Farbliste()->setCurrentIndex(dialog.Farbliste()->findText(QStringLiteral("Blau")));
        // Blue is selected in the dialog but not accepted, so both labels checked below must still
        // be red.
        dialog.reject();
    });
    EXPECT_EQ(Modell().Anz_FZ1.Font.Farbe_, (Farbe{255, 0, 0}));
    EXPECT_EQ(Modell().Antwort_C.Font.Farbe_, (Farbe{255, 0, 0}));
}

TEST(Dialoge, EigeneFarbeStehtInDerListe)
{
    // This colour has no named entry in the list, so the dialog has to show it under the entry for
    // custom colours.
    SchriftDialog dialog(QFont(), QColor(12, 34, 56));
    EXPECT_EQ(dialog.Farbe(), QColor(12, 34, 56));
    EXPECT_EQ(dialog.Farbliste()->currentText(), QStringLiteral("Eigene Farbe"));
    dialog.FarbeSetzen(QColor(1, 2, 3));
    // findText returns the first match. A leftover entry standing before the new one would be
    // found instead, and the two indexes would differ.
    EXPECT_EQ(dialog.Farbliste()->findText(QStringLiteral("Eigene Farbe")), dialog.Farbliste()->currentIndex())
        << "one entry of its own, replaced";
    // Counted after two custom colours in a row: the 18 include a single entry for them, and a
    // second would make it 19.
    EXPECT_EQ(dialog.Farbliste()->count(), 18);
    // White has an entry with a name, so that one is selected and not the custom one.
    dialog.FarbeSetzen(QColor(255, 255, 255));
    EXPECT_EQ(dialog.Farbliste()->currentText(), QStringLiteral("Weiß"));
}

}  // namespace
}  // namespace quivora::test
