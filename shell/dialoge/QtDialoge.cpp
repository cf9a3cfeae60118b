#include "shell/dialoge/QtDialoge.h"

#include "shell/zeichnen/Schriften.h"
#include "shell/dialoge/SchriftDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace quivora {

QWidget* QtDialoge::Eltern() const
{
    if (QWidget* aktiv = QApplication::activeWindow(); aktiv && aktiv->isVisible())
        return aktiv;
    if (standardfenster_ && standardfenster_->isVisible())
        return standardfenster_;
    return nullptr;
}

QWidget* QtDialoge::Vorbereiten() const
{
    if (VorDemZeigen)
        VorDemZeigen();
    return Eltern();
}

void QtDialoge::Vergroessern(QWidget& dialog) const
{
    const qreal faktor = Vergroesserung ? Vergroesserung() : 1;
    if (faktor < 1.1)
        return;
    QFont schrift = dialog.font();
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(schrift.pointSizeF() * faktor);
    else
        schrift.setPixelSize(int(schrift.pixelSize() * faktor + 0.5));
    dialog.setFont(schrift);
}

void QtDialoge::Information(const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::NoButton, Vorbereiten());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    Vergroessern(box);
    box.exec();
}

bool QtDialoge::Bestaetigen(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"), text, QMessageBox::NoButton, Vorbereiten());
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja);
    // Escape and the box's own close button answer "&Nein".
    box.setEscapeButton(nein);
    Vergroessern(box);
    box.exec();
    return box.clickedButton() == ja;
}

Dialoge::Wahl QtDialoge::JaNeinAbbrechen(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"), text, QMessageBox::NoButton, Vorbereiten());
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    QPushButton* abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(abbrechen);
    box.exec();
    if (box.clickedButton() == ja)
        return Wahl::Ja;
    return box.clickedButton() == nein ? Wahl::Nein : Wahl::Abbrechen;
}

void QtDialoge::Fehler(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quivora"), text, QMessageBox::NoButton, Vorbereiten());
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    Vergroessern(box);
    box.exec();
}

QString QtDialoge::QtFilter(const QString& filter)
{
    const QStringList teile = filter.split(u'|');
    QStringList qt;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString muster = teile[i + 1];
        muster.replace(u';', u' ');
        qt << QStringLiteral("%1 (%2)").arg(teile[i], muster);
    }
    return qt.join(QStringLiteral(";;"));
}

std::optional<QString> QtDialoge::Oeffnen(const QString& startordner, const QString& filter)
{
    QFileDialog dialog(Vorbereiten(), QStringLiteral("Öffnen"), startordner, QtFilter(filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    Vergroessern(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<QString> QtDialoge::Speichern(const QString& startordner, const QString& filter,
                                            const QString& standardendung)
{
    QFileDialog dialog(Vorbereiten(), QStringLiteral("Speichern unter"), startordner, QtFilter(filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The program's save dialog replaces an existing file without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(standardendung);
    Vergroessern(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<Schrift> QtDialoge::SchriftWaehlen(const Schrift& start)
{
    SchriftDialog dialog(QtSchriftInPunkten(start), QtFarbe(start.Farbe_), Vorbereiten());
    Vergroessern(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor farbe = dialog.Farbe();
    return ProgrammSchrift(dialog.selectedFont(), Farbe{farbe.red(), farbe.green(), farbe.blue()});
}

}  // namespace quivora
