// The program's modal dialogs with Qt: German texts in Qt's own dialogs.
#include "Spielfenster.h"

#include "shell/QtDialoge.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

#include <functional>

namespace quivora::test {
namespace {

// Calls bedienen with the modal dialog that aufruf opens, as soon as it is shown;
// bedienen must close it. Fails the test when no dialog comes up.
template <typename Aufruf>
auto MitDialog(Aufruf aufruf, const std::function<void(QDialog&)>& bedienen)
{
    bool bedient = false;
    QTimer wache;
    wache.setInterval(10);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || bedient)
            return;
        bedient = true;
        wache.stop();
        bedienen(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    wache.start();
    auto ergebnis = aufruf();
    EXPECT_TRUE(bedient) << "no dialog came up";
    return ergebnis;
}

QString OhneKuerzel(QString text) { return text.remove(u'&'); }

QStringList Knopftexte(const QDialog& dialog)
{
    QStringList texte;
    for (const QDialogButtonBox* leiste : dialog.findChildren<QDialogButtonBox*>())
        for (const QAbstractButton* knopf : leiste->buttons())
            texte << OhneKuerzel(knopf->text());
    return texte;
}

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
    QStringList knoepfe, labels;
    MitDialog([&] { return dialoge.Oeffnen(QDir::tempPath(), QStringLiteral("FragenDatei|*.txt")); },
              [&](QDialog& d) {
                  knoepfe = Knopftexte(d);
                  labels = Beschriftungen(d);
              });
    EXPECT_TRUE(knoepfe.contains(u"Öffnen")) << knoepfe.join(u", ").toStdString();
    EXPECT_TRUE(knoepfe.contains(u"Abbrechen")) << knoepfe.join(u", ").toStdString();
    EXPECT_TRUE(labels.contains(u"Dateiname:")) << labels.join(u", ").toStdString();
    for (const char* englisch : {"Open", "Cancel", "File name:", "Look in:"}) {
        EXPECT_FALSE(knoepfe.contains(QLatin1String(englisch))) << englisch;
        EXPECT_FALSE(labels.contains(QLatin1String(englisch))) << englisch;
    }

    MitDialog([&] { return dialoge.Speichern(QDir::tempPath(), QStringLiteral("FragenDatei|*.txt"), QStringLiteral("txt")); },
              [&](QDialog& d) { knoepfe = Knopftexte(d); });
    EXPECT_TRUE(knoepfe.contains(u"Speichern")) << knoepfe.join(u", ").toStdString();
    EXPECT_TRUE(knoepfe.contains(u"Abbrechen")) << knoepfe.join(u", ").toStdString();
}



}  // namespace
}  // namespace quivora::test
