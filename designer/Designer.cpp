// Placeholder; replaced by the designer's logic.
#include "designer/Designer.h"

namespace quivora {

void Designer::FormCreate() {}

}  // namespace quivora
