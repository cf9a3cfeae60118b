#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace quivora {

// Windows-1252 at the file boundary. Every byte decodes to one character (the five
// bytes that Windows-1252 leaves undefined decode to the C1 control of the same code,
// so that any file reads back byte for byte). A character that Windows-1252 cannot
// hold is written as "?".
QString VonWin1252(QByteArrayView bytes);
// The same into an existing text, reusing its memory.
void VonWin1252(QByteArrayView bytes, QString& text);
QByteArray NachWin1252(const QString& text);
// True when every character of text survives NachWin1252 unchanged.
bool Win1252Darstellbar(const QString& text);

// Splits file bytes into lines: a line ends at CR, one LF directly after it belongs
// to the line end, an LF alone is an ordinary character; byte 26 ends the file.
// A final line without CR is a line too (when not empty).
std::vector<QByteArrayView> ZeilenTeilen(QByteArrayView bytes);

}  // namespace quivora
