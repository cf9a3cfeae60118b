#pragma once

#include "questions/Dialoge.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QFileDialog;

namespace quivora {

// The modal dialogs with Qt: message boxes with German buttons, the file dialogs
// and the font dialog. Each box stands over the program's active window.
class QtDialoge : public Dialoge {
public:
    // Boxes stand over this window while no other window of the program is active.
    void StandardfensterSetzen(QWidget* fenster) { standardfenster_ = fenster; }
    // Runs before every box or dialog is shown: the windows show what the command has
    // done so far while the box waits.
    std::function<void()> VorDemZeigen;
    // How much larger than usual boxes and dialogs are to be written, so that they stay
    // readable over a game screen shown enlarged (full screen on a projector).
    std::function<qreal()> Vergroesserung;

    void Information(const QString& text) override;
    bool Bestaetigen(const QString& text) override;
    Wahl JaNeinAbbrechen(const QString& text) override;
    void Fehler(const QString& text) override;
    std::optional<QString> Oeffnen(const QString& startordner, const QString& filter) override;
    std::optional<QString> Speichern(const QString& startordner, const QString& filter,
                                     const QString& standardendung) override;
    std::optional<Schrift> SchriftWaehlen(const Schrift& start) override;

    // "FragenDatei|*.txt|alle Dateien|*.*" -> "FragenDatei (*.txt);;alle Dateien (*.*)".
    static QString QtFilter(const QString& filter);

private:
    QWidget* Eltern() const;
    QWidget* Vorbereiten() const;
    void Vergroessern(QWidget& dialog) const;
    // Shows the file dialog, enlarged as the game screen is; whether it was accepted.
    bool DateidialogZeigen(QFileDialog& dialog) const;
    static void Zurueckgeben(QWidget* eltern);
    QPointer<QWidget> standardfenster_;
};

}  // namespace quivora
