#pragma once

// The whole program started on the offscreen platform with scripted dialogs and a
// small question file named by the D switch: the game window as a player first sees it.

#include "hilfen/FakeDialoge.h"
#include "questions/Win1252.h"
#include "shell/spielfenster/Form1Fenster.h"
#include "shell/start/Programm.h"
#include "shell/spielfenster/Spielflaeche.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Texts in failure messages as text, not as bytes.
inline void PrintTo(const QString& text, std::ostream* aus) { *aus << '"' << text.toStdString() << '"'; }

namespace quivora::test {

// Two questions for the first step, one for each further step up to 1 000 €.
inline constexpr const char* kTestshow =
    "[Thema]\r\nThema=Testshow\r\nFragen=3\r\nAutor=Testreihe\r\n\r\n"
    "[1]\r\nFZ1=Erste Frage\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=0\r\n"
    "Antwort_1=1eins\r\nAntwort_2=0zwei\r\nAntwort_3=0drei\r\nAntwort_4=0vier\r\n\r\n"
    "[2]\r\nFZ1=Zweite Frage\r\nFZ2=\r\nFZ3=\r\nMin=0\r\nMax=0\r\n"
    "Antwort_1=1eins\r\nAntwort_2=0zwei\r\nAntwort_3=0drei\r\nAntwort_4=0vier\r\n\r\n"
    "[3]\r\nFZ1=Dritte Frage\r\nFZ2=\r\nFZ3=\r\nMin=100\r\nMax=1000\r\n"
    "Antwort_1=1eins\r\nAntwort_2=0zwei\r\nAntwort_3=0drei\r\nAntwort_4=0vier\r\n\r\n";

class SpielfensterTest : public ::testing::Test {
protected:
    // Switches besides the D switch with the test file.
    virtual QStringList Schalter() const { return {}; }
    // The question file named by the D switch.
    virtual QByteArray Fragedatei() const { return kTestshow; }

    void SetUp() override
    {
        ASSERT_TRUE(ordner_.isValid());
        datei_ = ordner_.filePath(QStringLiteral("Testshow.txt"));
        QFile f(datei_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Fragedatei());
        f.close();

        programm_ = std::make_unique<Programm>(QStringList{QStringLiteral("/D") + datei_} + Schalter(), &dialoge_);
        Fenster().Adressoeffner = [this](const QString& adresse, const std::function<void()>&) {
            geoeffnet_ << adresse;
            return true;
        };
        programm_->Starten();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Modell().Titelzeile.Caption.startsWith(u"Testshow"); }, 5000))
            << "the start sequence did not load the test file";
    }

    Form1Fenster& Fenster() { return programm_->Spielfenster(); }
    Form1Modell& Modell() { return programm_->Form1(); }
    Spielflaeche& Flaeche() { return Fenster().Flaeche(); }

    // The client area as the screen shows it, windowed controls included.
    QImage Bild()
    {
        Fenster().Zeichnen();
        return Flaeche().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // A mouse press on the client area, as the player's click.
    void Druecken(QPoint punkt, Qt::MouseButton taste = Qt::LeftButton)
    {
        QTest::mousePress(&Flaeche(), taste, Qt::NoModifier, punkt);
        QTest::mouseRelease(&Flaeche(), taste, Qt::NoModifier, punkt);
    }

    QTemporaryDir ordner_;
    QString datei_;
    FakeDialoge dialoge_;
    QStringList geoeffnet_;
    std::unique_ptr<Programm> programm_;
};

}  // namespace quivora::test
