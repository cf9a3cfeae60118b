#pragma once

#include <QColor>
#include <QFontDialog>

class QComboBox;

namespace quivora {

// The font dialog of "Schriftart": Qt's font dialog with a colour choice among its
// effects, as the player knows it from other programs. The sample shows the colour.
class SchriftDialog : public QFontDialog {
    Q_OBJECT

public:
    SchriftDialog(const QFont& schrift, const QColor& farbe, QWidget* eltern = nullptr);

    QColor Farbe() const;
    void FarbeSetzen(const QColor& farbe);
    // The colour list (named "Farbe"): sixteen colours by name, the start colour when
    // it is none of them, and "Weitere Farben …", which opens the colour dialog.
    QComboBox* Farbliste() const { return farbliste_; }

private:
    void FarbeGewaehlt(int index);
    void BeispielFaerben();

    QComboBox* farbliste_ = nullptr;
    int letzte_ = 0;  // the list's entry before "Weitere Farben …" was picked
};

}  // namespace quivora
