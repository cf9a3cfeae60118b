#pragma once

#include "questions/Dialoge.h"

#include <functional>

namespace quivora {

// The event boundary: runs handler; a command stopped by a Programmfehler (or any other
// std::exception) shows its text in the error box, after vorDerMeldung has run.
// Everything the handler did before the throw stays done.
void AmEreignisrand(Dialoge& dialoge, const std::function<void()>& handler,
                    const std::function<void()>& vorDerMeldung = {});

}  // namespace quivora
