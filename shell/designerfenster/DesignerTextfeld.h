#pragma once

#include <QTextEdit>
#include <QValidator>

#include <functional>

namespace quivora {

// A multi-line text field of the designer. Typed, pasted and dropped text comes in
// through one door that takes only what a question file can hold; and every change of
// the text, whatever made it (typing, pasting, dropping, Delete, Backspace, cut, undo,
// redo), passes the same check of how many rows the field may hold. A change that does
// not pass is taken back at once; anything refused is told through Hinweis.
class DesignerTextfeld : public QTextEdit {
public:
    explicit DesignerTextfeld(QWidget* eltern = nullptr);

    // Whether the field may change from the text alt to the text neu (lines ending
    // with LF); when unset, every text fits.
    std::function<bool(const QString& alt, const QString& neu)> Passt;
    std::function<void(const QString& hinweis)> Hinweis;

    // The text as typed, lines ending with LF, non-breaking blanks kept.
    QString Rohtext() const;
    // Puts in a text the program loaded (not checked); with neuerText the undo
    // history starts afresh, so that undo never brings back another question's text.
    void TextSetzen(const QString& text, bool neuerText);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void insertFromMimeData(const QMimeData* quelle) override;
    bool canInsertFromMimeData(const QMimeData* quelle) const override;
    void inputMethodEvent(QInputMethodEvent* ereignis) override;

private:
    void Einfuegen(QString text);
    void Pruefen();
    void Melden(const QString& hinweis);

    QString stand_;  // the last text that passed the check
    int standPosition_ = 0;
    bool setzend_ = false;
};

// Keeps a one-line field to what a question file can hold, as DesignerTextfeld does;
// a pasted line break becomes a blank.
class Win1252Pruefer : public QValidator {
public:
    using QValidator::QValidator;
    std::function<void(const QString& hinweis)> Hinweis;
    State validate(QString& eingabe, int& position) const override;
};

}  // namespace quivora
