#pragma once

#include <QLineEdit>
#include <QString>
#include <QValidator>

namespace quivora {

// The typing limit of an edit field, for typing and pasting alike: what is inserted is
// cut so that the text stays within the limit, but a longer text set by the program
// (the name prompt) is shown whole and may be shortened. Characters that the list file's
// Windows-1252 cannot hold are left out, with a short hint at the field.
class Schreibgrenze : public QValidator {
public:
    explicit Schreibgrenze(QLineEdit* feld) : QValidator(feld), feld_(feld)
    {
        connect(feld, &QLineEdit::textChanged, this, [this](const QString& text) { bisher_ = text; });
    }
    int Grenze = 0;  // 0 = none

    // Sets the program's own text, which neither limit touches.
    void TextSetzen(const QString& text)
    {
        vomProgramm_ = true;
        feld_->setText(text);
        vomProgramm_ = false;
    }

    // Called with the text as it would be after the change, before the field takes it;
    // pos is the cursor after the change, at the end of what was inserted.
    State validate(QString& eingabe, int& pos) const override;

private:
    QLineEdit* feld_;
    QString bisher_;  // the text the field holds
    bool vomProgramm_ = false;
};

}  // namespace quivora
