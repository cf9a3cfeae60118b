/*
 * Extends Qt's own font dialog with a colour list and shows its sample text in the chosen colour.
 * The constructor fills the list, finds a place for it among Qt's widgets, sets the start colour
 * and only then connects the signals. Each colour entry carries its QColor as item data, which
 * Farbe() reads back. "Weitere Farben …" carries none: picking it opens the colour dialog, and the
 * result returns through FarbeSetzen.
 */
#include "shell/dialoge/SchriftDialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>

namespace quivora {
namespace {

struct Grundfarbe {
    const char* name;
    QRgb rgb;
};
// The sixteen basic colours of the system palette.
constexpr Grundfarbe kGrundfarben[] = {
    {"Schwarz", 0x000000}, {"Dunkelrot", 0x800000}, {"Grün", 0x008000},   {"Oliv", 0x808000},
    {"Dunkelblau", 0x000080}, {"Violett", 0x800080}, {"Blaugrün", 0x008080}, {"Grau", 0x808080},
    {"Silber", 0xc0c0c0},  {"Rot", 0xff0000},      {"Hellgrün", 0x00ff00}, {"Gelb", 0xffff00},
    {"Blau", 0x0000ff},    {"Magenta", 0xff00ff},  {"Türkis", 0x00ffff},   {"Weiß", 0xffffff},
};

const QString kWeitere = QStringLiteral("Weitere Farben …");
const QString kEigene = QStringLiteral("Eigene Farbe");

QIcon Farbfeld(const QColor& farbe)
{
    QPixmap feld(16, 12);
    feld.fill(farbe);
    QPainter p(&feld);
    p.setPen(Qt::darkGray);
    // An outline one pixel wide reaches one pixel past its rectangle, so the 16 x 12 field is
    // framed by 15 x 11; the right and bottom edges would otherwise fall outside.
    p.drawRect(feld.rect().adjusted(0, 0, -1, -1));
    return QIcon(feld);
}

}  // namespace

SchriftDialog::SchriftDialog(const QFont& schrift, const QColor& farbe, QWidget* eltern) : QFontDialog(eltern)
{
    // A native font dialog would not show the widgets added below.
    setOption(QFontDialog::DontUseNativeDialog);
    setWindowTitle(QStringLiteral("Schriftart"));
    setCurrentFont(schrift);

    farbliste_ = new QComboBox(this);
    farbliste_->setObjectName(QStringLiteral("Farbe"));
    for (const Grundfarbe& g : kGrundfarben)
        farbliste_->addItem(Farbfeld(QColor(g.rgb)), QString::fromUtf8(g.name), QColor(g.rgb));
    // Has to stay the last entry: FarbeSetzen inserts a colour of its own at count() - 1.
    farbliste_->addItem(kWeitere);
    auto* beschriftung = new QLabel(QStringLiteral("&Farbe:"), this);
    beschriftung->setBuddy(farbliste_);

    // Among the effects, below the strike-out and underline boxes; on a dialog laid out
    // otherwise, in a row of its own at the bottom.
    QGroupBox* effekte = nullptr;
    // Qt gives no direct access to its effects group; it is known by the check boxes inside it.
    for (QGroupBox* gruppe : findChildren<QGroupBox*>())
        if (!gruppe->findChildren<QCheckBox*>().isEmpty())
            effekte = gruppe;
    if (effekte && effekte->layout()) {
        effekte->layout()->addWidget(beschriftung);
        effekte->layout()->addWidget(farbliste_);
    } else if (auto* gitter = qobject_cast<QGridLayout*>(layout())) {
        const int zeile = gitter->rowCount();
        gitter->addWidget(beschriftung, zeile, 0);
        gitter->addWidget(farbliste_, zeile, 1, 1, -1);
    }

    FarbeSetzen(farbe);
    // activated comes only from the user's choice, so setCurrentIndex in FarbeSetzen does not lead
    // back into FarbeGewaehlt.
    connect(farbliste_, &QComboBox::activated, this, &SchriftDialog::FarbeGewaehlt);
    connect(farbliste_, &QComboBox::currentIndexChanged, this, &SchriftDialog::BeispielFaerben);
    connect(this, &QFontDialog::currentFontChanged, this, &SchriftDialog::BeispielFaerben);
}

// Invalid while "Weitere Farben …" is the current entry.
QColor SchriftDialog::Farbe() const { return farbliste_->currentData().value<QColor>(); }

void SchriftDialog::FarbeSetzen(const QColor& farbe)
{
    int index = farbliste_->findData(farbe);
    if (index < 0) {
        // A colour of its own: an entry just before "Weitere Farben …", replacing an earlier one.
        index = farbliste_->findText(kEigene);
        if (index < 0) {
            // The first time, with 17 entries, the new one takes index 16 and "Weitere Farben …"
            // moves to 17.
            index = farbliste_->count() - 1;
            farbliste_->insertItem(index, kEigene);
        }
        farbliste_->setItemIcon(index, Farbfeld(farbe));
        farbliste_->setItemData(index, farbe);
    }
    farbliste_->setCurrentIndex(index);
    letzte_ = index;
    // Called directly because an unchanged index sends no signal, even when the entry's colour was
    // replaced.
    BeispielFaerben();
}

void SchriftDialog::FarbeGewaehlt(int index)
{
    if (farbliste_->itemText(index) != kWeitere) {
        letzte_ = index;
        return;
    }
    // The current entry is already "Weitere Farben …"; the colour before it is found through
    // letzte_.
    const QColor vorher = farbliste_->itemData(letzte_).value<QColor>();
    const QColor neu = QColorDialog::getColor(vorher, this, QStringLiteral("Farbe"), QColorDialog::DontUseNativeDialog);
    // A cancelled colour dialog returns an invalid colour; setting the earlier one moves the list
    // back to a real colour.
    FarbeSetzen(neu.isValid() ? neu : vorher);
}

// The sample text in the chosen colour.
void SchriftDialog::BeispielFaerben()
{
    const QColor farbe = Farbe();
    if (!farbe.isValid())
        return;
    for (QGroupBox* gruppe : findChildren<QGroupBox*>()) {
        // The effects group is passed over; the sample is a line edit in a group without check
        // boxes.
        if (!gruppe->findChildren<QCheckBox*>().isEmpty())
            continue;
        for (QLineEdit* beispiel : gruppe->findChildren<QLineEdit*>()) {
            QPalette palette = beispiel->palette();
            palette.setColor(QPalette::Text, farbe);
            beispiel->setPalette(palette);
        }
    }
}

}  // namespace quivora
