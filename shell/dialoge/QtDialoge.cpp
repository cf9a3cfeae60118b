#include "shell/dialoge/QtDialoge.h"

#include "shell/zeichnen/Schriften.h"
#include "shell/dialoge/SchriftDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <vector>

namespace quivora {

namespace {

// Widens a message box that Qt has made narrower than its contents, right after Qt has
// sized it (when it is shown, when its layout changes, and when its window takes a
// size), and keeps it centred where Qt put it, within the screen.
class Boxbreite : public QObject {
public:
    explicit Boxbreite(QMessageBox* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const QEvent::Type art = ereignis->type();
        if (objekt != box_ || (art != QEvent::Show && art != QEvent::LayoutRequest && art != QEvent::Resize))
            return false;
        // The box handles the event first, sizing itself; then it gets its width.
        box_->removeEventFilter(this);
        const bool erledigt = QCoreApplication::sendEvent(box_, ereignis);
        box_->installEventFilter(this);
        Anpassen();
        return erledigt;
    }

private:
    void Anpassen()
    {
        // The box has fixed its size; on a window system that resizes windows later, its
        // present width may still be an older one.
        const int breite = box_->layout() ? box_->layout()->minimumSize().width() : 0;
        if (breite <= box_->maximumWidth())
            return;
        QRect rahmen(QPoint(), QSize(breite, box_->maximumHeight()));
        rahmen.moveCenter(box_->geometry().center());
        if (const QScreen* bildschirm = box_->screen()) {
            const QRect frei = bildschirm->availableGeometry();
            rahmen.moveLeft(qBound(frei.left(), rahmen.left(), qMax(frei.left(), frei.right() + 1 - breite)));
        }
        box_->setFixedSize(rahmen.size());
        box_->move(rahmen.topLeft());
    }

    QMessageBox* box_;
};

}  // namespace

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
    const QRect frei = dialog.screen() ? dialog.screen()->availableGeometry() : QRect();
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
        // A box sizes itself, but wraps its text at a fixed width: its text is given the
        // room of its longest line in the larger font, as much as the screen allows.
        const QFontMetrics masse(schrift);
        int breite = 0;
        for (const QString& zeile : box->text().split(u'\n'))
            breite = qMax(breite, masse.horizontalAdvance(zeile));
        if (frei.isValid())
            breite = qMin(breite, frei.width() * 3 / 4);
        for (QLabel* text : box->findChildren<QLabel*>())
            if (text->text() == box->text())
                text->setMinimumWidth(breite + masse.averageCharWidth());
        // Qt gives a box its size whenever it is shown or its layout changes, and never
        // more than 1000 pixels' width, however large its writing: on a large screen the
        // text would be cut off at the box's edge.
        box->installEventFilter(new Boxbreite(box));
        return;
    }
    // The file and font dialogs grow with their writing, within the screen.
    QSize groesse = dialog.sizeHint().expandedTo(dialog.size()) * faktor;
    if (frei.isValid())
        groesse = groesse.boundedTo(frei.size() * 9 / 10);
    dialog.resize(groesse);
}

bool QtDialoge::DateidialogZeigen(QFileDialog& dialog) const
{
    Vergroessern(dialog);
    // The list sets its columns' widths by the writing the dialog is made with; they grow
    // in the same measure, or the larger names are cut in the middle. The dialog keeps
    // the widths it closes with for its next showing, which may be in the usual window:
    // it closes with the usual ones.
    const qreal faktor = Vergroesserung ? Vergroesserung() : 1;
    std::vector<std::pair<QHeaderView*, QList<int>>> ueblich;
    if (faktor >= 1.1) {
        for (QHeaderView* kopf : dialog.findChildren<QHeaderView*>()) {
            QList<int> breiten;
            for (int spalte = 0; spalte < kopf->count(); ++spalte) {
                breiten << kopf->sectionSize(spalte);
                if (!kopf->isSectionHidden(spalte))
                    kopf->resizeSection(spalte, qRound(kopf->sectionSize(spalte) * faktor));
            }
            ueblich.emplace_back(kopf, breiten);
        }
    }
    const bool angenommen = dialog.exec() == QDialog::Accepted;
    for (const auto& [kopf, breiten] : ueblich)
        for (int spalte = 0; spalte < breiten.size() && spalte < kopf->count(); ++spalte)
            if (!kopf->isSectionHidden(spalte))
                kopf->resizeSection(spalte, breiten[spalte]);
    return angenommen;
}

void QtDialoge::Zurueckgeben(QWidget* eltern)
{
    // Without a window manager the window under a closed box does not get the keyboard
    // back by itself.
    if (!eltern || !eltern->isVisible())
        return;
    eltern->activateWindow();
    // Once more when the box's window is gone for good.
    QTimer::singleShot(0, eltern, [eltern] {
        if (eltern->isVisible() && !QApplication::activeModalWidget())
            eltern->activateWindow();
    });
}

void QtDialoge::Information(const QString& text)
{
    QWidget* eltern = Vorbereiten();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::NoButton, eltern);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    Vergroessern(box);
    box.exec();
    Zurueckgeben(eltern);
}

bool QtDialoge::Bestaetigen(const QString& text)
{
    QWidget* eltern = Vorbereiten();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"), text, QMessageBox::NoButton, eltern);
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(ja);
    // Escape and the box's own close button answer "&Nein".
    box.setEscapeButton(nein);
    Vergroessern(box);
    box.exec();
    Zurueckgeben(eltern);
    return box.clickedButton() == ja;
}

Dialoge::Wahl QtDialoge::JaNeinAbbrechen(const QString& text)
{
    QWidget* eltern = Vorbereiten();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bestätigen"), text, QMessageBox::NoButton, eltern);
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    QPushButton* abbrechen = box.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(ja);
    box.setEscapeButton(abbrechen);
    Vergroessern(box);
    box.exec();
    Zurueckgeben(eltern);
    if (box.clickedButton() == ja)
        return Wahl::Ja;
    return box.clickedButton() == nein ? Wahl::Nein : Wahl::Abbrechen;
}

void QtDialoge::Fehler(const QString& text)
{
    QWidget* eltern = Vorbereiten();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quivora"), text, QMessageBox::NoButton, eltern);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    Vergroessern(box);
    box.exec();
    Zurueckgeben(eltern);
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
    QWidget* eltern = Vorbereiten();
    QFileDialog dialog(eltern, QStringLiteral("Öffnen"), startordner, QtFilter(filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const bool angenommen = DateidialogZeigen(dialog);
    Zurueckgeben(eltern);
    if (!angenommen || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<QString> QtDialoge::Speichern(const QString& startordner, const QString& filter,
                                            const QString& standardendung)
{
    QWidget* eltern = Vorbereiten();
    QFileDialog dialog(eltern, QStringLiteral("Speichern unter"), startordner, QtFilter(filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The program's save dialog replaces an existing file without asking.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(standardendung);
    const bool angenommen = DateidialogZeigen(dialog);
    Zurueckgeben(eltern);
    if (!angenommen || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

std::optional<Schrift> QtDialoge::SchriftWaehlen(const Schrift& start)
{
    QWidget* eltern = Vorbereiten();
    SchriftDialog dialog(QtSchriftInPunkten(start), QtFarbe(start.Farbe_), eltern);
    Vergroessern(dialog);
    const bool angenommen = dialog.exec() == QDialog::Accepted;
    Zurueckgeben(eltern);
    if (!angenommen)
        return std::nullopt;
    const QColor farbe = dialog.Farbe();
    return ProgrammSchrift(dialog.selectedFont(), Farbe{farbe.red(), farbe.green(), farbe.blue()});
}

}  // namespace quivora
