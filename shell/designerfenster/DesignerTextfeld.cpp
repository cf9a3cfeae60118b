#include "shell/designerfenster/DesignerTextfeld.h"

#include "questions/Ersatzzeichen.h"
#include "questions/Win1252.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace quivora {
namespace {

const QString kZeilenHinweis = QStringLiteral("Mehr als drei Zeilen kann die Fragendatei nicht speichern.");

}  // namespace

QString DesignerTextfeld::Rohtext() const
{
    QString t = document()->toRawText();
    for (QChar& c : t)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return t;
}

void DesignerTextfeld::Einfuegen(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : text)
        if (c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    QString hinweis;
    text = FuerFragendatei(text, hinweis);
    if (!text.isEmpty()) {
        QTextCursor cursor = textCursor();
        const QString alt = Rohtext();
        const QString neu = alt.left(cursor.selectionStart()) + text + alt.mid(cursor.selectionEnd());
        if (Passt && !Passt(alt, neu)) {
            hinweis += (hinweis.isEmpty() ? QString() : QStringLiteral("\n")) + kZeilenHinweis;
        } else {
            cursor.insertText(text);
            setTextCursor(cursor);
            ensureCursorVisible();
        }
    }
    if (!hinweis.isEmpty() && Hinweis)
        Hinweis(hinweis);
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
        if (!text.isEmpty() && text[0].unicode() >= 32 && text[0].unicode() != 127) {
            Einfuegen(text);
            ereignis->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(ereignis);
}

bool DesignerTextfeld::canInsertFromMimeData(const QMimeData* quelle) const { return quelle->hasText(); }

void DesignerTextfeld::insertFromMimeData(const QMimeData* quelle)
{
    if (quelle->hasText())
        Einfuegen(quelle->text());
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
    if (Win1252Darstellbar(eingabe))
        return Acceptable;
    QString hinweis;
    const QString vorn = FuerFragendatei(eingabe.left(position), hinweis);
    eingabe = vorn + FuerFragendatei(eingabe.mid(position), hinweis);
    position = static_cast<int>(vorn.size());
    if (Hinweis)
        Hinweis(hinweis);
    return Acceptable;
}

}  // namespace quivora
