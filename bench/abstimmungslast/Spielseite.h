#pragma once

namespace quivora::bench {

// The game's side of the load bench, in a process of its own for each class size: the
// real game window (offscreen) with the class vote on a loopback port, a game of
// `fragen` questions played by keys, and the pupils in a child process. Each question is
// asked while the pointer still climbs from the last reveal, so the votes arrive during
// the reveal animation. Prints one report; returns 0 when every pupil joined and every
// vote was counted, else 1.
int KlasseMessen(int anzahl, int fragen, int streuungMs, int frageFristSekunden);

}  // namespace quivora::bench
