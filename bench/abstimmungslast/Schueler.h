#pragma once

#include <QUrl>

namespace quivora::bench {

// The pupils' side of the load bench, run as a process of its own so that their sending
// takes nothing from the game's thread. Opens `anzahl` WebSockets to the address (a
// loopback address only; any other is refused), greets like the pupils' page and votes
// once on every question that opens, after a random wait of up to `streuungMs`. Reports on
// standard output, one line each:
//   s <question> <ns>        a vote sent, at that time of the monotonic clock
//   f <text>                 something went wrong
//   r <cpu seconds> <peak KB> at the end: what this process used
// It ends when the game has closed every connection, or after `fristSekunden`.
// Returns the exit code.
int SchuelerAusfuehren(const QUrl& adresse, int anzahl, int streuungMs, int fristSekunden);

}  // namespace quivora::bench
