#pragma once

#include "designer/Form2Modell.h"
#include "designer/ZeilenQuelle.h"

#include <QMainWindow>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace quivora {

class Designer;
class DesignerTextfeld;
class Dialoge;
class Drehknopfwidget;

// How the designer's text fields break lines: each field's font and width, without a
// window; the logic uses it before the designer window exists.
class Feldumbruch : public ZeilenQuelle {
public:
    QStringList Umbrechen(const Feld& feld, const QString& zeile) const override;
};

// The designer window TForm2. Draws its model after every event: the labels on the
// silver background, the windowed controls above them and the menu bar. Every event
// first copies what the user typed or picked into the model, then runs the handler,
// then brings the window in line with the model again. It also tells the logic how
// its text fields break lines (ZeilenQuelle).
class Form2Fenster : public QMainWindow, public ZeilenQuelle {
    Q_OBJECT

public:
    // Pixels between a text field's edge and its text.
    static constexpr int kTextrand = 1;

    Form2Fenster(Form2Modell& modell, Dialoge& dialoge, QWidget* eltern = nullptr);
    ~Form2Fenster() override;

    // The logic; set once, before the first event.
    void DesignerSetzen(Designer& designer) { designer_ = &designer; }

    // "Fragendatei bearbeiten": shows the window on question 1, then its "Öffnen".
    void Oeffnen();

    // Brings every widget, the menu bar and the window in line with the model and
    // carries out the model's requests (focus).
    void Zeichnen();
    // Draws the window and its controls as the model stands, without the requests
    // (focus, showing and hiding); used before a modal box appears inside a handler.
    void Darstellen();

    // Runs a handler at the event boundary: copies the user's input into the model,
    // runs the handler, shows the error box for a Programmfehler, then draws the model.
    void Ereignis(const std::function<void()>& handler);

    QStringList Umbrechen(const Feld& feld, const QString& zeile) const override;

    // A control by its name ("Fragentext", "E_Antwort_A", "A_richtig", "UpDownFragen", ...).
    QWidget* Steuerelement(const QString& name) const;
    // A menu command by its name ("ffnen1", "Beenden1", "HilfeFragendesigner", ...).
    QAction* Menuebefehl(const QString& name) const;
    // The last hint shown on input that a field did not take (characters a question
    // file cannot hold, a fourth line).
    QString Eingabehinweis() const { return hinweis_; }
    void EingabehinweisLoeschen() { hinweis_.clear(); }

    // The client area that holds the controls.
    QWidget* Flaeche() const { return flaeche_; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Beschriftungsbild {
        QLabel* label;
        const Beschriftung* modell;
    };
    struct Zeilenfeld {
        QLineEdit* feld;
        Feld* modell;
    };
    struct Textbereich {
        DesignerTextfeld* feld;
        Feld* modell;
        int geladen = -1;  // the model's Geladen as last drawn
    };
    struct Knopf {
        QPushButton* knopf;
        const quivora::Steuerelement* modell;
    };
    struct Auswahl {
        QComboBox* liste;
        Auswahlliste* modell;
    };

    // A widget's text in the model's terms: the widgets end lines with LF, the model with CR LF.
    static QString Modelltext(const QString& text);
    void HinweisZeigen(QWidget* feld, const QString& hinweis);
    void SteuerelementeAnlegen();
    void MenueAnlegen();
    void EingabenUebernehmen();
    void FensterZeichnen();
    void SteuerelementeZeichnen();
    void AnforderungenErfuellen();
    QLabel* NeueBeschriftung(const char* name, const Beschriftung& modell, std::function<void()> klick = {});
    QLineEdit* NeuesZeilenfeld(const char* name, Feld& modell);
    DesignerTextfeld* NeuerTextbereich(const char* name, Feld& modell);
    QPushButton* NeuerKnopf(const char* name, const quivora::Steuerelement& modell);
    QComboBox* NeueAuswahl(const char* name, Auswahlliste& modell);
    Drehknopfwidget* NeuerDrehknopf(const char* name, const Drehknopf& modell, std::function<void(bool)> schritt);

    Form2Modell& modell_;
    Dialoge& dialoge_;
    Designer* designer_ = nullptr;

    QWidget* flaeche_ = nullptr;
    std::vector<Beschriftungsbild> beschriftungen_;
    std::vector<Zeilenfeld> zeilenfelder_;
    std::vector<Textbereich> textbereiche_;
    std::vector<Knopf> knoepfe_;
    std::vector<Auswahl> auswahlen_;
    std::vector<std::pair<Drehknopfwidget*, const Drehknopf*>> drehknoepfe_;
    QLineEdit* fragenPointer_ = nullptr;
    QPushButton* einfuegen_ = nullptr;
    QPlainTextEdit* hilfeMemo_ = nullptr;
    QString hilfeText_;
    std::map<QObject*, std::function<void()>> klickHandler_;  // the letter labels

    QMenu* dateiMenue_ = nullptr;
    std::vector<std::pair<QAction*, const Menuepunkt*>> befehle_;

    QString hinweis_;
    int tiefe_ = 0;  // handlers running (a modal dialog may be open)
    // The window's place and size as last set from the model; the user may move it.
    int gesetztLinks_ = -1, gesetztOben_ = -1, gesetztBreite_ = -1, gesetztHoehe_ = -1;
};

}  // namespace quivora
