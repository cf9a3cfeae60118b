#pragma once

#include <QTextEdit>
#include <QValidator>

#include <functional>

namespace quivora {

// A multi-line text field of the designer. Typed, pasted and dropped text comes in
// through one door that takes only what a question file can hold and only as much
// as the field may hold; anything refused is told through Hinweis.
class DesignerTextfeld : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

    // Whether the field may change from the text alt to the text neu (lines ending
    // with LF); when unset, every text fits.
    std::function<bool(const QString& alt, const QString& neu)> Passt;
    std::function<void(const QString& hinweis)> Hinweis;

    // The text as typed, lines ending with LF, non-breaking blanks kept.
    QString Rohtext() const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void insertFromMimeData(const QMimeData* quelle) override;
    bool canInsertFromMimeData(const QMimeData* quelle) const override;
    void inputMethodEvent(QInputMethodEvent* ereignis) override;

private:
    void Einfuegen(QString text);
};

// Keeps a one-line field to what a question file can hold, as DesignerTextfeld does.
class Win1252Pruefer : public QValidator {
public:
    using QValidator::QValidator;
    std::function<void(const QString& hinweis)> Hinweis;
    State validate(QString& eingabe, int& position) const override;
};

}  // namespace quivora
