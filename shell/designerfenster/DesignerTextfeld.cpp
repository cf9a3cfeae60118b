/*
 * Filters what goes into the designer's text fields. Typed keys, pasted text and finished
 * input-method text are normalised to LF, passed through DesignerEingabe and tested with Passt
 * before they reach the document. Each textChanged signal then runs a second check, which compares
 * the document with the last accepted text and either adopts the new state or restores the old
 * one. The validator at the end does the character part for one-line fields, correcting the text
 * in place.
 */
#include "shell/designerfenster/DesignerTextfeld.h"

#include "designer/Eingabe.h"
#include "questions/Win1252.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocumentFragment>

#include <algorithm>

namespace quivora {
namespace {

const QString kZeilenHinweis = QStringLiteral("Mehr als drei Zeilen kann die Fragendatei nicht speichern.");

}  // namespace

DesignerTextfeld::DesignerTextfeld(QWidget* eltern) : QTextEdit(eltern)
{
    connect(this, &QTextEdit::textChanged, this, [this] { Pruefen(); });
}

QString DesignerTextfeld::Rohtext() const
{
    // Each separator is swapped for exactly one LF, so the length stays the same and cursor
    // positions of the document can index this string.
    QString t = document()->toRawText();
    for (QChar& c : t)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return t;
}

void DesignerTextfeld::TextSetzen(const QString& text, bool neuerText)
{
    // setPlainText emits textChanged at once; the flag keeps Pruefen from judging a loaded text
    // against the previous one.
    setzend_ = true;
    // An equal text is not set again, because setPlainText would reset the cursor and the undo
    // history.
    if (Rohtext() != text)
        setPlainText(text);
    if (neuerText)
        document()->clearUndoRedoStacks();
    setzend_ = false;
    stand_ = Rohtext();
    standPosition_ = textCursor().position();
}

void DesignerTextfeld::Melden(const QString& hinweis)
{
    if (!hinweis.isEmpty() && Hinweis)
        Hinweis(hinweis);
}

void DesignerTextfeld::Pruefen()
{
    if (setzend_)
        return;
    const QString neu = Rohtext();
    if (neu == stand_)
        return;
    // Whatever way a character came in (a key event carrying a TAB, an input method),
    // the field takes nothing the file could not hold as shown.
    QString zeichenHinweis, egal;
    // If the accepted text itself already fails the character check, as a loaded one may, new text
    // is not refused for its characters; otherwise such a field could not be edited step by step.
    const bool sauber = DesignerEingabe(neu, zeichenHinweis) == neu || DesignerEingabe(stand_, egal) != stand_;
    if (sauber && (!Passt || Passt(stand_, neu))) {
        stand_ = neu;
        standPosition_ = textCursor().position();
        return;
    }
    // Taken back: by the undo step the change made where that gives the same text, so
    // that the history stays; otherwise by putting the old text back.
    setzend_ = true;
    // One undo step can cover more than the refused change, or the change may itself have been an
    // undo, so the result is compared with stand_ afterwards.
    if (document()->isUndoAvailable())
        document()->undo();
    if (Rohtext() != stand_) {
        setPlainText(stand_);
        QTextCursor cursor = textCursor();
        cursor.setPosition(std::min(standPosition_, static_cast<int>(stand_.size())));
        setTextCursor(cursor);
    }
    setzend_ = false;
    Melden(sauber ? kZeilenHinweis : zeichenHinweis);
}

void DesignerTextfeld::Einfuegen(QString text)
{
    // CR LF goes first: replacing single CRs before it would turn one line break into two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : text)
        if (c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    QString hinweis;
    text = DesignerEingabe(text, hinweis);
    if (!text.isEmpty()) {
        QTextCursor cursor = textCursor();
        const QString alt = Rohtext();
        // Builds the result in advance: "abcd" with "bc" selected (1 to 3) and "X" inserted gives
        // "a" + "X" + "d".
        const QString neu = alt.left(cursor.selectionStart()) + text + alt.mid(cursor.selectionEnd());
        if (Passt && !Passt(alt, neu)) {
            hinweis += (hinweis.isEmpty() ? QString() : QStringLiteral("\n")) + kZeilenHinweis;
        } else {
            cursor.insertText(text);
            setTextCursor(cursor);
            ensureCursorVisible();
        }
    }
    Melden(hinweis);
}

void DesignerTextfeld::keyPressEvent(QKeyEvent* ereignis)
{
    const bool steuerung = ereignis->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!isReadOnly() && !steuerung) {
        if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
            Einfuegen(QStringLiteral("\n"));
            ereignis->accept();
            return;
        }
        const QString text = ereignis->text();
        // Backspace (8), Escape (27) and Delete (127) carry text too, but must reach QTextEdit as
        // commands.
        if (!text.isEmpty() && (text[0].unicode() >= 32 || text[0] == u'\t') && text[0].unicode() != 127) {
            Einfuegen(text);
            ereignis->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(ereignis);
}

bool DesignerTextfeld::canInsertFromMimeData(const QMimeData* quelle) const
{
    return quelle->hasText() || quelle->hasHtml();
}

void DesignerTextfeld::insertFromMimeData(const QMimeData* quelle)
{
    // A clipboard that holds only HTML (some browsers and office programs) gives its text.
    if (quelle->hasText())
        Einfuegen(quelle->text());
    else if (quelle->hasHtml())
        Einfuegen(QTextDocumentFragment::fromHtml(quelle->html()).toPlainText());
}

void DesignerTextfeld::inputMethodEvent(QInputMethodEvent* ereignis)
{
    // Composed characters arrive here as one finished text.
    if (ereignis->preeditString().isEmpty() && ereignis->replacementLength() == 0 &&
        !ereignis->commitString().isEmpty()) {
        Einfuegen(ereignis->commitString());
        ereignis->accept();
        return;
    }
    QTextEdit::inputMethodEvent(ereignis);
}

QValidator::State Win1252Pruefer::validate(QString& eingabe, int& position) const
{
    bool sauber = Win1252Darstellbar(eingabe);
    for (const QChar c : eingabe)
        if (c.unicode() < 32 || c.unicode() == 127 || (c.unicode() >= 0x80 && c.unicode() <= 0x9F))
            sauber = false;
    if (sauber)
        return Acceptable;
    QString hinweis;
    // Cleaning the parts before and after the cursor separately gives its new place: if five
    // characters in front shrink to four, it moves to 4.
    const QString vorn = DesignerZeileneingabe(eingabe.left(position), hinweis);
    eingabe = vorn + DesignerZeileneingabe(eingabe.mid(position), hinweis);
    position = static_cast<int>(vorn.size());
    if (Hinweis && !hinweis.isEmpty())
        Hinweis(hinweis);
    return Acceptable;
}

}  // namespace quivora
