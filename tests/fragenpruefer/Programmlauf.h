#pragma once

// Runs the checker program as teachers and scripts do: files in a temporary folder,
// exit code, German text or JSON on standard output.
#include "game/Spielzustand.h"
#include "hilfen/Fragendateien.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quivora::test {

// A file that carries whole games: `je` questions for each of the fifteen steps, the
// question for step s (0 to 14) asked only there.
inline QString Spielreihe(int je = 1)
{
    QString text = QStringLiteral("[Thema]\nThema=Reihe\nFragen=%1\nAutor=A\n\n").arg(15 * je);
    int n = 0;
    for (int k = 0; k < je; ++k)
        for (int stufe = 0; stufe < 15; ++stufe) {
            const QByteArray betrag = QByteArray::number(kGewinnbetraege[static_cast<size_t>(stufe)]);
            text += Abschnitt(++n, QStringLiteral("Frage"), betrag.constData(), betrag.constData());
        }
    return text;
}

// One run of the checker: exit code and what it printed.
struct Lauf {
    int Rueckgabe = -1;
    QString Ausgabe;
    QString Fehlerausgabe;
    QJsonObject Json() const
    {
        QJsonParseError fehler;
        const QJsonDocument d = QJsonDocument::fromJson(Ausgabe.toUtf8(), &fehler);
        EXPECT_EQ(fehler.error, QJsonParseError::NoError) << fehler.errorString().toStdString();
        return d.object();
    }
    QStringList Hinweise() const
    {
        QStringList h;
        for (const auto& v : Json().value(QStringLiteral("hinweise")).toArray())
            h << v.toString();
        return h;
    }
};

class Fragenpruefer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ordner_.isValid()); }

    QString Ablegen(const QString& name, const QByteArray& bytes)
    {
        const QString pfad = ordner_.filePath(name);
        QFile datei(pfad);
        EXPECT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(bytes);
        return pfad;
    }

    static Lauf Starten(const QStringList& argumente)
    {
        QProcess p;
        p.start(QStringLiteral(QUIVORA_FRAGENPRUEFER), argumente);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    QTemporaryDir ordner_;
};

}  // namespace quivora::test
