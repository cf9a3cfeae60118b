#pragma once

#include <QWidget>

class QToolButton;

namespace quivora {

// An up-down spinner: two arrow buttons stacked in a narrow strip beside the field
// whose number they move. Holding an arrow repeats it.
class Drehknopfwidget : public QWidget {
    Q_OBJECT

public:
    explicit Drehknopfwidget(QWidget* eltern = nullptr);

    QToolButton* Hoch() const { return hoch_; }
    QToolButton* Runter() const { return runter_; }

signals:
    // One press (or repeat) on an arrow; hoch for the upper one.
    void schritt(bool hoch);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QToolButton* hoch_;
    QToolButton* runter_;
};

}  // namespace quivora
